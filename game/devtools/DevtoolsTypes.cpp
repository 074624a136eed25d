/*
 * Adds the developer tools' component classes to the engine's type registry in one call. Nothing
 * here finds classes by itself, so a new tool needs its own include and its own Add line.
 */
#include "game/devtools/DevtoolsTypes.h"

#include "engine/core/Reflection.h"
#include "game/devtools/AppLovinDebugButton.h"
#include "game/devtools/ClearPrefsButton.h"
#include "game/devtools/DeveloperButton.h"
#include "game/devtools/DeveloperModeToggle.h"
#include "game/devtools/DeveloperModeVisibility.h"
#include "game/devtools/DeveloperPanel.h"
#include "game/devtools/EditValues.h"
#include "game/devtools/FPSCounter.h"
#include "game/devtools/ScreenEffectsToggle.h"

// Each class is passed as a template argument, which is why its full header is included above.
void RegisterDevtoolsTypes() {
    engine::TypeRegistry::Add<DeveloperModeToggle>();
    engine::TypeRegistry::Add<DeveloperButton>();
    engine::TypeRegistry::Add<DeveloperPanel>();
    engine::TypeRegistry::Add<DeveloperModeVisibility>();
    engine::TypeRegistry::Add<ClearPrefsButton>();
    engine::TypeRegistry::Add<AppLovinDebugButton>();
    engine::TypeRegistry::Add<EditValues>();
    engine::TypeRegistry::Add<FPSCounter>();
    engine::TypeRegistry::Add<ScreenEffectsToggle>();
}
