#pragma once
// Opens the game's pages on three social networks. A press tries the network's in-app link
// first; if the game has not lost the foreground a second later (the network's app did not
// open), it opens the web address instead.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/util/StringVariable.h"

#include <memory>

class SocialMediaButtons : public engine::Component {
    GF_TYPE(SocialMediaButtons, engine::Component)
public:
    static void DeclareFields(engine::Fields<SocialMediaButtons>& f) {
        f("twitterButton", &SocialMediaButtons::twitterButton)("facebookButton", &SocialMediaButtons::facebookButton)
         ("instagramButton", &SocialMediaButtons::instagramButton)("twitterUrl", &SocialMediaButtons::twitterUrl)
         ("twitterAppUrl", &SocialMediaButtons::twitterAppUrl)("instagramUrl", &SocialMediaButtons::instagramUrl)
         ("instagramAppUrl", &SocialMediaButtons::instagramAppUrl)("facebookUrl", &SocialMediaButtons::facebookUrl)
         ("facebookAppUrl", &SocialMediaButtons::facebookAppUrl);
    }

    // Seconds the in-app link is given to take the player out of the game.
    static constexpr float kAppLinkWait = 1.0f;

    engine::Ref<engine::Button> twitterButton;
    engine::Ref<engine::Button> facebookButton;
    engine::Ref<engine::Button> instagramButton;
    std::shared_ptr<StringVariable> twitterUrl;
    std::shared_ptr<StringVariable> twitterAppUrl;
    std::shared_ptr<StringVariable> instagramUrl;
    std::shared_ptr<StringVariable> instagramAppUrl;
    std::shared_ptr<StringVariable> facebookUrl;
    std::shared_ptr<StringVariable> facebookAppUrl;

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    // One routine per press; presses in quick succession run side by side.
    engine::Routine OpenLink(std::shared_ptr<StringVariable> appUrl, std::shared_ptr<StringVariable> webUrl);
    static void OpenAddress(const std::shared_ptr<StringVariable>& url);

    // The app has lost the foreground since the last link routine reset it.
    bool isPaused = false;
};
