#pragma once

#include <orvane/application/component_engine_context.h>
#include <orvane/orvane_export.h>

namespace orvane {

// The host's entry, called once at start-up before it builds widgets (widgets built
// earlier read empty colours from SkinManager). It needs no application object.
//
// It installs the context's writer and threshold, sets the skin type to
// SkinManager::BaseColorPG with the light neutral scale, and logs
// "InitComponents: SetSkinType" at level 5. A second call does all of that again.
ORVANE_EXPORT void InitComponents(const ComponentEngineContext& context);

}  // namespace orvane
