/*
 * Keeps one pool of particles and reuses it for every burst. Spawn fills the pool once with copies
 * scaled to zero, and Play lays out a whole burst in advance as one sequence, with AddParticle
 * placing each flight at its own offset. LandingsLeft tracks no particle: it computes the times
 * from the interval, duration and pool size, counted from the moment Play recorded, so these
 * fields must stay unchanged while a burst flies.
 */
#include "game/ui/effects/UIParticleJumpAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TransformTweens.h"
#include "game/events/ServiceEvents.h"

#include <algorithm>
#include <memory>

using engine::tween::Ease;

void UIParticleJumpAnimation::Awake() { Spawn(); }

void UIParticleJumpAnimation::Spawn() {
    engine::GameObject* original = particleTemplate.Get();
    if (!original) {
        if (particleCount > 0)
            engine::Log::Warning("[UIParticleJumpAnimation] {}: particleTemplate names no object; it shows nothing",
                                 GetGameObject().Path());
        return;
    }
    original->SetActive(false);
    for (int32_t i = 0; i < particleCount; ++i) {
        engine::GameObject* copy = engine::Instantiate(*original, &GetTransform());
        if (!copy) continue;
        auto* rect = copy->GetComponent<engine::RectTransform>();
        if (!rect) rect = copy->AddComponent<engine::RectTransform>();
        // Scaled to zero before it is activated, so the waiting copy does not show at full size.
        copy->GetTransform().SetLocalScale(glm::vec3(0.0f));
        copy->SetActive(true);
        particles.emplace_back(rect);
    }
}

// The offset is the from-to vector turned a quarter and scaled by `reach`. From (0, 0) to (400, 0)
// with multiplier 0.25 and side 1, the middle is (200, 0) and the result (200, 100); side -1 gives
// (200, -100).
glm::vec2 UIParticleJumpAnimation::CalculateRandomWaypoint(glm::vec2 from, glm::vec2 to, float jumpMultiplier,
                                                           float side) {
    const glm::vec2 middle = (from + to) * 0.5f;
    const float reach = side * jumpMultiplier;
    return {middle.x - reach * (to.y - from.y), middle.y + reach * (to.x - from.x)};
}

void UIParticleJumpAnimation::Play() {
    // Killed before the checks, so two bursts never drive the same particles, and a Play that
    // cannot start still ends the previous one.
    sequence.Kill();
    const engine::RectTransform* from = source.Get();
    const engine::RectTransform* to = destination.Get();
    if (!from || !to || particles.empty()) return;
    // Both ends are read once here; an element that moves during the burst is not followed.
    const glm::vec2 start = from->PivotScreenPosition(), end = to->PivotScreenPosition();
    auto burst = engine::tween::NewSequence();
    for (size_t i = 0; i < particles.size(); ++i)
        if (engine::RectTransform* particle = particles[i].Get())
            AddParticle(burst, *particle, interval * static_cast<float>(i), start, end);
    sequence = burst.SetTarget(LifeToken());
    burstStart_ = engine::Time::Now();
}

std::optional<UIParticleJumpAnimation::Landings> UIParticleJumpAnimation::LandingsLeft() const {
    if (!sequence.IsActive()) return std::nullopt;
    const float flown = engine::Time::Now() - burstStart_;
    // The subtraction cannot wrap: a sequence exists only after Play found the pool non-empty, and
    // the pool never shrinks. With the defaults `last` is 0.1 * 4 + 0.5 = 0.9, so 0.6 s after Play
    // the result is 0 and 0.3.
    const float last = interval * static_cast<float>(particles.size() - 1) + duration;
    return Landings{std::max(duration - flown, 0.0f), std::max(last - flown, 0.0f)};
}

void UIParticleJumpAnimation::AddParticle(engine::tween::Sequence& burst, engine::RectTransform& particle, float start,
                                          glm::vec2 from, glm::vec2 to) {
    particle.SetPivotScreenPosition(from);
    const glm::vec2 waypoint = CalculateRandomWaypoint(from, to, jumpMultiplier, engine::Random::Range(-1.0f, 1.0f));
    // Shared with the fly tween's lambda, which needs the path long after this function has
    // returned.
    auto path = std::make_shared<engine::tween::CatmullRomPath>(
        std::vector<glm::vec3>{glm::vec3(from, 0), glm::vec3(waypoint, 0), glm::vec3(to, 0)}, kCurveResolution);
    engine::Transform& transform = particle.GetTransform();
    engine::Transform* t = &transform;
    engine::RectTransform* rect = &particle;
    const float half = duration / 2;
    // The grow starts from scale 1, set at the particle's start.
    auto grow = engine::tween::To([] { return glm::vec3(1.0f); }, [t](glm::vec3 v) { t->SetLocalScale(v); },
                                  glm::vec3(rescale), half);
    auto fly = engine::tween::To([] { return 0.0f; },
                                 [rect, path](float along) { rect->SetPivotScreenPosition(glm::vec2(path->PointAt(along))); },
                                 1.0f, duration);
    // Copied now, so a change of the setting takes effect from the next burst.
    const bool vibrate = vibrationsEnabled;
    burst.Insert(start, grow.SetTarget(transform.LifeToken()))
        .Insert(start, fly.SetEase(Ease::OutQuad).SetTarget(transform.LifeToken()))
        .Insert(start + half, engine::tween::ScaleTo(transform, 1.0f, half))
        .InsertCallback(start + duration, [t, life = transform.LifeToken(), vibrate] {
            // The callback belongs to the burst, which can outlive a single particle, so the raw
            // pointer is used only while the particle's token is alive.
            if (life.expired()) return;
            t->SetLocalScale(glm::vec3(0.0f));
            if (vibrate) VibrationRequested{VibrationType::LightImpact}.Invoke();
        });
}
