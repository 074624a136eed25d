/*
 * Looks up the Toggle beside it once, in Awake, and hands it with the stored ScreenEffectsSavable
 * to BindToSetting. Without a Toggle it logs a warning and binds nothing.
 */
#include "game/devtools/ScreenEffectsToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/ScreenEffectsSavable.h"
#include "game/ui/panels/ToggleBinding.h"

void ScreenEffectsToggle::Awake() {
    auto* toggle = GetComponent<engine::Toggle>();
    if (!toggle) {
        engine::Log::Warning("[ScreenEffectsToggle] {}: no Toggle on this object; the screen effects cannot be switched here.",
                             GetGameObject().Path());
        return;
    }
    BindToSetting(*toggle, GameSettings::Default().Get<ScreenEffectsSavable>(), *this);
}
