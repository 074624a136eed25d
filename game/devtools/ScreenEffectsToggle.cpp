#include "game/devtools/ScreenEffectsToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"  // the control headers below need Graphic, Ref and RectTransform complete
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/ScreenEffectsSavable.h"

void ScreenEffectsToggle::Awake() {
    auto* toggle = GetComponent<engine::Toggle>();
    if (!toggle) {
        engine::Log::Warning("[ScreenEffectsToggle] {}: no Toggle on this object; the screen effects cannot be switched here.",
                             GetGameObject().Path());
        return;
    }
    auto effects = GameSettings::Default().Get<ScreenEffectsSavable>();
    // The listener comes after, so showing the stored value is not a change.
    toggle->SetIsOnWithoutNotify(effects->Value());
    toggle->onValueChanged.AddListener([life = LifeToken(), effects](bool on) {
        if (!life.expired()) effects->SetValue(on);
    });
}
