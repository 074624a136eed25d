/*
 * Holds the countdown of one full-screen ad and draws it. Open sets the state afresh, Advance
 * takes the passed time off secondsLeft_ until ended_ is set, and from then on Closable holds
 * until Close. Drawing changes none of this state, so it can be repeated without moving the ad on.
 * Offsets are in units scaled by u, with y growing upwards.
 */
#include "engine/ads/AdOverlay.h"

#include "engine/ads/OverlayCloseButton.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextQuads.h"


#include <cmath>

namespace engine {
void AdOverlay::Open(AdFormat format, std::string adUnitId, std::string placement, float seconds) {
    open_ = true;
    format_ = format;
    adUnitId_ = std::move(adUnitId);
    placement_ = std::move(placement);
    secondsLeft_ = seconds;
    // Left set from the ad before, this would make the new one closable at once and stop its
    // countdown.
    ended_ = false;
}

bool AdOverlay::Advance(float realSeconds) {
    // The ended_ test makes true come only once for each Open; the network hands out the reward on
    // it.
    if (!open_ || ended_) return false;
    secondsLeft_ -= realSeconds;
    // An ad of no seconds ends at its first step.
    ended_ = secondsLeft_ <= 0;
    return ended_;
}

void AdOverlay::DrawOverlay(DrawList& list, glm::vec2 screen, Font* font) const {
    const float u = OverlayCloseButton::Scale(screen);
    const bool rewarded = format_ == AdFormat::Rewarded;
    const glm::vec4 top = rewarded ? glm::vec4(0.36f, 0.16f, 0.62f, 1) : glm::vec4(0.05f, 0.42f, 0.50f, 1);
    const glm::vec4 bottom{0.06f, 0.06f, 0.12f, 1};
    const glm::vec2 corners[4] = {{0, 0}, {screen.x, 0}, screen, {0, screen.y}};
    const glm::vec4 colors[4] = {bottom, bottom, top, top};
    list.AddGradientQuad(corners, colors);

    const glm::mat3 identity(1.0f);
    const glm::vec2 centre = screen * 0.5f;
    list.AddRoundedBox(identity, centre, {1, 0}, glm::vec2(210, 280) * u, 36 * u, glm::vec2(1.5f), {1, 1, 1, 0.12f});
    // The countdown ring: a disc that empties into the card as the seconds run out.
    const glm::vec2 ring = centre + glm::vec2(0, 40) * u;
    list.AddRoundedBox(identity, ring, {1, 0}, glm::vec2(92 * u), 92 * u, glm::vec2(1.5f), {1, 1, 1, 0.9f});
    // Laid over the white disc of radius 92, this one of 80 leaves a rim 12 units wide.
    list.AddRoundedBox(identity, ring, {1, 0}, glm::vec2(80 * u), 80 * u, glm::vec2(1.5f), top);
    OverlayCloseButton::Draw(list, screen, Closable());
    // Without a font the card and the close button are still drawn, so the ad can be closed.
    if (!font) return;

    const glm::vec4 white{1, 1, 1, 1}, soft{1, 1, 1, 0.75f};
    TextQuads::Add(list, *font, TextQuads::At(centre + glm::vec2(0, 215) * u), "Local ad network", 34 * u, TextAlignment::Center, white);
    TextQuads::Add(list, *font, TextQuads::At(centre + glm::vec2(0, 170) * u), rewarded ? "Rewarded video" : "Interstitial", 24 * u,
                    TextAlignment::Center, soft);
    // Rounded up: 4.2 s left shows 5, and 1 stays until the time is out, when a word replaces the
    // number.
    const std::string count = secondsLeft_ > 0 ? std::to_string(static_cast<int>(std::ceil(secondsLeft_))) : (rewarded ? "Done" : "Ad");
    TextQuads::Add(list, *font, TextQuads::At(ring), count, (secondsLeft_ > 0 ? 84 : 46) * u, TextAlignment::Center, white);
    std::string hint;
    if (!Closable()) hint = rewarded ? "Watch to the end for your reward" : "You can close the ad soon";
    else hint = rewarded ? "Reward earned - close the ad" : "Close the ad to go on";
    TextQuads::Add(list, *font, TextQuads::At(centre - glm::vec2(0, 110) * u), hint, 24 * u, TextAlignment::Center, white);
    TextQuads::Add(list, *font, TextQuads::At(centre - glm::vec2(0, 230) * u), "Placement: " + placement_, 20 * u,
                    TextAlignment::Center, soft);
}

}  // namespace engine
