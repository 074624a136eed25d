#include "game/ui/panels/ToggleBinding.h"

void BindToSetting(engine::Toggle& toggle, std::shared_ptr<SingleValueSavable<bool>> setting, const engine::Component& owner) {
    // The listener comes after, so showing the stored value is not a change.
    toggle.SetIsOnWithoutNotify(setting->Value());
    toggle.onValueChanged.AddListener([life = owner.LifeToken(), setting = std::move(setting)](bool on) {
        if (!life.expired()) setting->SetValue(on);
    });
}
