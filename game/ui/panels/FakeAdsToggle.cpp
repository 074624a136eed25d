/*
 * Finds the Toggle on its own object and ties it to the FakeAdsSavable setting through
 * BindToSetting; without a Toggle it logs a warning and binds nothing.
 */
#include "game/ui/panels/FakeAdsToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/persistence/FakeAdsSavable.h"
#include "game/persistence/GameSettings.h"
#include "game/ui/panels/ToggleBinding.h"

void FakeAdsToggle::Awake() {
    toggle = GetComponent<engine::Toggle>();
    if (!toggle) {
        engine::Log::Warning("[FakeAdsToggle] {}: no Toggle on this object; simulated ads cannot be switched here.",
                             GetGameObject().Path());
        return;
    }
    BindToSetting(*toggle, GameSettings::Default().Get<FakeAdsSavable>(), *this);
}
