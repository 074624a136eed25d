/*
 * Copies the stored setting to the toggle once, in Awake; from then on changes flow only from the
 * toggle to the setting.
 */
#include "game/ui/panels/FakeAdsToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/persistence/FakeAdsSavable.h"
#include "game/persistence/GameSettings.h"

void FakeAdsToggle::Awake() {
    toggle = GetComponent<engine::Toggle>();
    if (!toggle) {
        engine::Log::Warning("[FakeAdsToggle] {}: no Toggle on this object; simulated ads cannot be switched here.",
                             GetGameObject().Path());
        return;
    }
    auto fakeAds = GameSettings::Default().Get<FakeAdsSavable>();
    // The listener comes after, so showing the stored value is not a change.
    toggle->SetIsOnWithoutNotify(fakeAds->Value());
    // The listener is not removed later, so it checks the life token and writes only while this
    // component lives.
    toggle->onValueChanged.AddListener([life = LifeToken(), fakeAds](bool on) {
        if (!life.expired()) fakeAds->SetValue(on);
    });
}
