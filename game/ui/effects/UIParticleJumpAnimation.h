#pragma once
// A burst of particles (coins, stars) that jump from one UI element to another along arcs: each
// particle starts `interval` after the one before, flies for `duration` on a curve through a
// random point beside the straight line, grows to `rescale` at mid-flight and back, and vanishes
// as it lands, with a light vibration when `vibrationsEnabled`. With the defaults five particles
// start 0.1 s apart and the last lands 0.9 s after Play. Runs on game time.
//
// The particles are copies of `particleTemplate` made when the animation is created, children of
// its own object (which should cover the screen above the source and the destination, so that
// they fly over everything between); the template itself stays hidden.
#include "engine/core/References.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/effects/UIAnimation.h"

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

class UIParticleJumpAnimation final : public UIAnimation {
    GF_TYPE(UIParticleJumpAnimation, UIAnimation)
public:
    static void DeclareFields(engine::Fields<UIParticleJumpAnimation>& f) {
        f("particleTemplate", &UIParticleJumpAnimation::particleTemplate)
         ("particleCount", &UIParticleJumpAnimation::particleCount)("source", &UIParticleJumpAnimation::source)
         ("destination", &UIParticleJumpAnimation::destination)("interval", &UIParticleJumpAnimation::interval)
         ("duration", &UIParticleJumpAnimation::duration)("rescale", &UIParticleJumpAnimation::rescale)
         ("jumpMultiplier", &UIParticleJumpAnimation::jumpMultiplier)
         ("vibrationsEnabled", &UIParticleJumpAnimation::vibrationsEnabled);
    }

    static constexpr int kCurveResolution = 10;

    // One particle: a UI element with a RectTransform.
    engine::Ref<engine::GameObject> particleTemplate;
    int32_t particleCount = 5;
    engine::Ref<engine::RectTransform> source;
    engine::Ref<engine::RectTransform> destination;
    // Seconds between the starts of two particles.
    float interval = 0.1f;
    // Flight time of one particle, seconds.
    float duration = 0.5f;
    // Scale of a particle at mid-flight.
    float rescale = 2.0f;
    // How far the arc bulges, relative to the distance from source to destination.
    float jumpMultiplier = 0.25f;
    bool vibrationsEnabled = false;

    // Starts a burst; a burst still in flight is cut off and its particles start again from the
    // source (each keeps the scale it had until its new start).
    void Play() override;

    // The point an arc passes through, in screen pixels: on the perpendicular bisector of
    // from-to, `side` (-1 to 1) times `jumpMultiplier` times their distance from the middle.
    static glm::vec2 CalculateRandomWaypoint(glm::vec2 from, glm::vec2 to, float jumpMultiplier, float side);

    const std::vector<engine::Ref<engine::RectTransform>>& Particles() const { return particles; }

    // Game seconds from now to the first and to the last landing of the burst in flight; none
    // when no burst flies. What the particles bring is counted on their destination as they land.
    struct Landings {
        float first;
        float last;
    };
    std::optional<Landings> LandingsLeft() const;

    void Awake() override;

private:
    void Spawn();
    void AddParticle(engine::tween::Sequence& burst, engine::RectTransform& particle, float start, glm::vec2 from,
                     glm::vec2 to);

    std::vector<engine::Ref<engine::RectTransform>> particles;
    engine::tween::Sequence sequence;
    float burstStart_ = 0;  // game time of the last Play
};
