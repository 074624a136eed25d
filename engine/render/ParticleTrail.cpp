#include "engine/render/ParticleTrail.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

void ParticleTrail::Awake() {
    if (playOnAwake) Play();
}

void ParticleTrail::Play() {
    if (playing_) return;
    playing_ = true;
    // The object may jump to the finger in this very frame: start from wherever it is at the end of
    // the frame rather than drawing a streak from where it was.
    restarted_ = true;
}

void ParticleTrail::Stop() { playing_ = false; }

float ParticleTrail::LifeFraction(const Particle& particle) const {
    return lifetime > 0 ? std::clamp(particle.age / lifetime, 0.0f, 1.0f) : 1.0f;
}

void ParticleTrail::LateUpdate() {
    Age(Time::DeltaTime());
    if (!playing_) return;
    const glm::vec3 position = GetTransform().Position();
    if (restarted_) {
        restarted_ = false;
        carried_ = 0;
        Emit(position, 0);
    } else {
        EmitAlong(lastPosition_, position);
    }
    lastPosition_ = position;
}

void ParticleTrail::Age(float delta) {
    for (Particle& p : particles_) p.age += delta;
    while (!particles_.empty() && particles_.front().age >= lifetime) particles_.pop_front();
}

void ParticleTrail::EmitAlong(const glm::vec3& from, const glm::vec3& to) {
    const float distance = glm::distance(from, to);
    if (distance <= 0 || spacing <= 0) return;
    // Particles along the segment: the ones dropped nearer `from` are a little older, so the trail
    // fades smoothly however far the finger moved in one frame.
    // A hair of slack, so that moving exactly n spacings drops n particles despite rounding.
    const float slack = spacing * 1e-3f;
    float along = spacing - carried_;
    while (along <= distance + slack) {
        const float t = along / distance;
        Emit(from + (to - from) * t, (1.0f - t) * Time::DeltaTime());
        along += spacing;
    }
    carried_ = std::max(0.0f, distance - (along - spacing));
}

void ParticleTrail::Draw(DrawList& list, const DrawContext& context) {
    // Particles live in the world, not under the object that drops them.
    const glm::mat3 identity(1.0f);
    const float margin = context.worldUnitsPerPixel;
    for (const Particle& p : particles_) {
        const float t = LifeFraction(p);
        const float r = width * 0.5f * (1.0f - t);
        const glm::vec2 centre{p.position.x, p.position.y};
        if (r <= 0 || !context.Visible(identity, centre, r + margin)) continue;
        list.AddRoundedBox(identity, centre, {1, 0}, {r, r}, r, margin, color + (endColor - color) * t);
    }
}

void ParticleTrail::Emit(const glm::vec3& position, float age) {
    if (particles_.size() == kMaxParticles) particles_.pop_front();
    particles_.push_back({position, age});
}

}  // namespace engine
