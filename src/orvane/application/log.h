#pragma once

#include <orvane/orvane_export.h>

// The log hook: how the library's log lines reach the host's own log writer.
//
// The host hands a LogSink and a threshold to InitComponents. A line passes when its
// level is less than or equal to the threshold and a sink is set; it is then given to
// LogSink::Write on the caller's thread, as it came: no copy, prefix or time stamp.
// Nothing here takes a lock: a host that logs from several threads supplies a sink
// that is safe for that.
namespace vesk {

// The host's log writer. The library never creates, copies or deletes it, and calls
// only Write.
class ORVANE_EXPORT LogSink {
public:
    virtual ~LogSink() = default;
    // `text` need not end in a NUL: `length` governs.
    virtual void Write(int level, const char* text, int length) = 0;
};

// Levels are plain integers compared with the threshold; the library names none of
// them and logs its one start-up line at level 5.
enum VESKLogLevel : int {};

// The single holder of the sink and the threshold. It is constant-initialised, so it is
// valid before any code of the library runs; its destructor, at library unload, drops
// the sink so that later lines reach no writer.
class ORVANE_EXPORT VESKLogWriter {
public:
    static constexpr int kDefaultThreshold = 5;

    static VESKLogWriter& Instance();

    virtual ~VESKLogWriter();

    VESKLogWriter(const VESKLogWriter&) = delete;
    VESKLogWriter& operator=(const VESKLogWriter&) = delete;

    void SetSink(LogSink* sink) { sink_ = sink; }
    LogSink* Sink() const { return sink_; }
    void SetThreshold(int threshold) { threshold_ = threshold; }
    int Threshold() const { return threshold_; }

    // Forwards the line when a sink is set and `level` does not exceed the threshold.
    void Write(int level, const char* text, int length) const;

private:
    constexpr VESKLogWriter() = default;

    static VESKLogWriter instance_;

    LogSink* sink_ = nullptr;
    int threshold_ = kDefaultThreshold;
};

// Offered to the host; the library itself logs through the holder directly.
ORVANE_EXPORT void VESKLog(VESKLogLevel level, const char* text, int length);

}  // namespace vesk
