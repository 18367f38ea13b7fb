#include "log.h"

namespace vesk {
// Constant initialisation: no code runs to set it up, so it is usable from any other
// static initialiser and before InitComponents.
VESKLogWriter VESKLogWriter::instance_;

VESKLogWriter& VESKLogWriter::Instance()
{
    return instance_;
}

VESKLogWriter::~VESKLogWriter()
{
    sink_ = nullptr;
}

void VESKLogWriter::Write(int level, const char* text, int length) const
{
    if (level > threshold_) return;
    if (LogSink* sink = sink_) sink->Write(level, text, length);
}

void VESKLog(VESKLogLevel level, const char* text, int length)
{
    VESKLogWriter::Instance().Write(level, text, length);
}

}  // namespace vesk
