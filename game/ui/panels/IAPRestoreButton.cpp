/*
 * On an iPhone the Button on the same object is bound to Press; on other platforms the object is
 * deactivated and nothing is bound.
 */
#include "game/ui/panels/IAPRestoreButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/AppPlatform.h"
#include "game/ui/panels/ButtonBinding.h"

void IAPRestoreButton::Awake() {
    if (engine::AppPlatform::Current() != engine::RuntimePlatform::IPhonePlayer) {
        GetGameObject().SetActive(false);
        return;
    }
    BindClick(*this, GetComponent<engine::Button>(), [this] { Press(); }, "the Button on its object");
}
