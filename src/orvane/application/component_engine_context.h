#pragma once

#include <orvane/application/log.h>
#include <orvane/orvane_export.h>

namespace orvane {

// What the host passes to InitComponents. The library reads these two fields and
// nothing else; keep their order.
struct ORVANE_EXPORT ComponentEngineContext {
    // Receives the library's log lines; may be null, and lines are then dropped.
    vesk::LogSink* log_writer = nullptr;
    // A line passes when its level is less than or equal to this.
    int log_level = vesk::VESKLogWriter::kDefaultThreshold;
};

}  // namespace orvane
