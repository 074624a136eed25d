#pragma once
// The full-screen ad of the local ad network: the ad's card with a countdown, and a close button
// that works once the countdown is over (as on a phone, where an ad cannot be skipped at once).
// Pure state and drawing; the network decides what happens when it ends or is closed.
#include "engine/ads/AdMediationSdk.h"
#include "engine/render/WindowOverlay.h"

#include <string>

namespace engine {

class AdOverlay : public WindowOverlay {
public:
    void Open(AdFormat format, std::string adUnitId, std::string placement, float seconds);
    void Close() { open_ = false; }

    bool IsOpen() const { return open_; }
    AdFormat Format() const { return format_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    const std::string& Placement() const { return placement_; }
    float SecondsLeft() const { return secondsLeft_; }
    // The countdown is over: the close button and the back key close the ad.
    bool Closable() const { return open_ && ended_; }

    // Runs the countdown on; true in the one call in which it reaches its end (the first call for
    // a countdown of 0 s).
    bool Advance(float realSeconds);

    bool OverlayVisible() const override { return open_; }
    void DrawOverlay(DrawList& list, glm::vec2 screenSize, Font* font) const override;

private:
    bool open_ = false;
    AdFormat format_ = AdFormat::Interstitial;
    std::string adUnitId_;
    std::string placement_;
    float secondsLeft_ = 0;
    bool ended_ = false;
};

}  // namespace engine
