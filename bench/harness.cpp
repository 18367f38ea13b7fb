/*
 * Turns pairs of samples into a verdict and a line of the results table. SampleAlternately runs
 * both sides in turn and reduces each to its median; Report divides the two medians, compares the
 * ratio with the bar and prints the line at once. A missed bar is remembered until the end, while
 * a failed Expect ends the process on the spot with its own exit code.
 */
#include "harness.h"

#include <QVector>

#include <malloc.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

constexpr int kNameWidth = -64;  // left-aligned
constexpr int kFigureWidth = 11;
constexpr double kNanosecondsPerMicrosecond = 1e3;
constexpr double kNanosecondsPerMillisecond = 1e6;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
// Not 1, which means a missed bar.
constexpr int kBrokenExitCode = 2;

// Takes a copy, so sorting leaves the caller's samples in order. Nine values give the one at index
// 4, four give the mean of those at 1 and 2. There must be at least one value.
double Median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// In milliseconds, or microseconds below one millisecond.
QString Duration(double nanoseconds)
{
    // 850,000 ns becomes "850.00 us" and 2,500,000 ns "2.5 ms"; exactly one millisecond is already
    // shown in ms.
    if (nanoseconds < kNanosecondsPerMillisecond)
        return QStringLiteral("%1 us").arg(nanoseconds / kNanosecondsPerMicrosecond, 0, 'f', 2);
    return QStringLiteral("%1 ms").arg(nanoseconds / kNanosecondsPerMillisecond, 0, 'f', 1);
}

QString Megabytes(double bytes)
{
    return QStringLiteral("%1 MB").arg(bytes / kBytesPerMegabyte, 0, 'f', 2);
}

void PrintLine(const QString& name, const QString& ours, const QString& qt, const QString& ratio,
               const QString& bar, const QString& verdict)
{
    // Each arg() works on the result of the one before, so a name must not contain a marker such
    // as %2. The widths are minimums: longer text shifts the columns but is not cut.
    const QString line = QStringLiteral("%1 %2 %3 %4 %5 %6")
                             .arg(name, kNameWidth)
                             .arg(ours, kFigureWidth)
                             .arg(qt, kFigureWidth)
                             .arg(ratio, kFigureWidth)
                             .arg(bar, kFigureWidth)
                             .arg(verdict);
    std::printf("%s\n", qPrintable(line));
    // Shows each line as soon as its case is done, even when the output goes to a file or a pipe.
    std::fflush(stdout);
}

}  // namespace

Medians SampleAlternately(int runs, const Sample& ours, const Sample& qt)
{
    QVector<double> our_samples;
    QVector<double> qt_samples;
    for (int run = 0; run < runs; ++run) {
        our_samples.append(ours());
        qt_samples.append(qt());
    }
    return {Median(our_samples), Median(qt_samples)};
}

void Expect(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "benchmark broken: %s\n", what);
    // exit() does not unwind the stack, so destructors of local objects are not run.
    std::exit(kBrokenExitCode);
}

double HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    // Converted to double, so that a caller can subtract two readings and get a negative number if
    // the heap shrank.
    return double(info.uordblks + info.hblkhd);
}

Report::Report()
{
    PrintLine(QStringLiteral("case"), QStringLiteral("ours"), QStringLiteral("Qt"), QStringLiteral("ratio"),
              QStringLiteral("bar"), QString());
}

void Report::AddTime(const QString& name, const Medians& medians, double bar)
{
    Add(name, Duration(medians.ours), Duration(medians.qt), medians.ours / medians.qt, bar);
}

void Report::AddMemory(const QString& name, const Medians& medians, double bar)
{
    Add(name, Megabytes(medians.ours), Megabytes(medians.qt), medians.ours / medians.qt, bar);
}

// Goes round Add, so the result cannot change what AllMet returns.
void Report::AddTimeWithoutBar(const QString& name, const Medians& medians)
{
    PrintLine(name, Duration(medians.ours), Duration(medians.qt),
              QStringLiteral("%1 x").arg(medians.ours / medians.qt, 0, 'f', 2), QStringLiteral("-"),
              QString());
}

bool Report::AllMet() const
{
    return all_met_;
}

void Report::Add(const QString& name, const QString& ours, const QString& qt, double ratio, double bar)
{
    // A ratio equal to the bar passes. The unrounded value is judged, so 2.004 against a bar of 2
    // prints as "2.00 x" and is still MISSED.
    const bool met = ratio <= bar;
    // Once false it stays false, whatever later cases do.
    all_met_ = all_met_ && met;
    PrintLine(name, ours, qt, QStringLiteral("%1 x").arg(ratio, 0, 'f', 2), QStringLiteral("%1 x").arg(bar),
              met ? QStringLiteral("ok") : QStringLiteral("MISSED"));
}

}  // namespace bench
