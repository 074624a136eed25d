#include "game/ui/panels/LinkButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/ui/panels/ButtonBinding.h"

// Binds the Button beside it to Open, which passes the string held by Url() to the platform, or
// logs a warning and opens nothing when Url() is null.
void LinkButton::Awake() { BindClick(*this, GetComponent<engine::Button>(), [this] { Open(); }, "its own Button"); }

void LinkButton::Open() const {
    if (!Url()) {
        engine::Log::Warning("[{}] {} names no address to open.", GetType().Name(), GetGameObject().Path());
        return;
    }
    engine::Application::OpenURL(Url()->Value);
}
