/*
 * Each press starts its own routine, but all routines share the one isPaused flag, which the focus
 * and pause callbacks write while a routine waits.
 */
#include "game/ui/panels/SocialMediaButtons.h"

#include "engine/platform/Application.h"
#include "game/ui/panels/ButtonBinding.h"

void SocialMediaButtons::Awake() {
    BindClick(*this, twitterButton.Get(), [this] { StartRoutine(OpenLink(twitterAppUrl, twitterUrl)); }, "twitterButton");
    BindClick(*this, facebookButton.Get(), [this] { StartRoutine(OpenLink(facebookAppUrl, facebookUrl)); },
              "facebookButton");
    BindClick(*this, instagramButton.Get(), [this] { StartRoutine(OpenLink(instagramAppUrl, instagramUrl)); },
              "instagramButton");
}

// Focus and pause report in opposite senses, hence the negation; whichever callback comes last
// decides the flag.
void SocialMediaButtons::OnApplicationFocus(bool hasFocus) { isPaused = !hasFocus; }

void SocialMediaButtons::OnApplicationPause(bool paused) { isPaused = paused; }

engine::Routine SocialMediaButtons::OpenLink(std::shared_ptr<StringVariable> appUrl,
                                             std::shared_ptr<StringVariable> webUrl) {
    // An unassigned app link opens nothing, yet the wait still runs before the web address is
    // tried.
    OpenAddress(appUrl);
    co_await engine::WaitForSeconds{kAppLinkWait};
    if (isPaused) {
        // The network's app took the player out of the game.
        isPaused = false;
        co_return;
    }
    OpenAddress(webUrl);
}

void SocialMediaButtons::OpenAddress(const std::shared_ptr<StringVariable>& url) {
    if (url) engine::Application::OpenURL(url->Value);
}
