/*
 * Prepares the library for its host. The sink and threshold are set first, so the closing start-up
 * line already reaches a given sink if the threshold is at least 5.
 */
#include "init_components.h"

#include <orvane/look/skin_manager.h>

#include <string>

namespace orvane {
namespace {
constexpr int kStartUpLogLevel = 5;
}

void InitComponents(const ComponentEngineContext& context)
{
    vesk::VESKLogWriter& writer = vesk::VESKLogWriter::Instance();
    writer.SetSink(context.log_writer);
    writer.SetThreshold(context.log_level);

    SkinManager::GetInstance()->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorLight);

    const std::string line = "InitComponents: SetSkinType";
    writer.Write(kStartUpLogLevel, line.data(), static_cast<int>(line.size()));
}

}  // namespace orvane
