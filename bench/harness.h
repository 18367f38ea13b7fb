#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>

// The measuring half of the benchmark: timing ours and plain Qt alternately, the medians,
// the heap in use, and the table of results.
namespace bench {

// One sample: nanoseconds, or bytes for a memory case.
using Sample = std::function<double()>;

// The median of each side over `runs` samples, taken alternately (ours, Qt, ours, ...)
// so that both see the same state of the machine.
struct Medians {
    double ours = 0;
    double qt = 0;
};
Medians SampleAlternately(int runs, const Sample& ours, const Sample& qt);

// Nanoseconds that `work` takes.
template <typename Work>
double Elapsed(Work&& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed());
}

// Stops the benchmark with `what` unless `holds`: a case whose work did not happen
// must not pass.
void Expect(bool holds, const char* what);

// Bytes of the heap in use, blocks mapped on their own included.
double HeapInUse();

// Prints one line per case as it comes and remembers whether every bar was met.
class Report {
public:
    Report();

    // `bar`: the highest ratio ours / Qt that passes.
    void AddTime(const QString& name, const Medians& medians, double bar);
    void AddMemory(const QString& name, const Medians& medians, double bar);
    // A ratio recorded for the reader, which no bar judges.
    void AddTimeWithoutBar(const QString& name, const Medians& medians);
    bool AllMet() const;

private:
    void Add(const QString& name, const QString& ours, const QString& qt, double ratio, double bar);

    bool all_met_ = true;
};

}  // namespace bench
