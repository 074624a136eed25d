#include "engine/render/ParticleTrail.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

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
    if (!std::isfinite(distance)) {
        // Nowhere to draw a band to: start again where the object is.
        carried_ = 0;
        Emit(to, 0);
        return;
    }
    if (distance <= 0 || !(spacing > 0)) return;
    // Particles along the segment: the ones dropped nearer `from` are a little older, so the trail
    // fades smoothly however far the finger moved in one frame.
    // A hair of slack, so that moving exactly n spacings drops n particles despite rounding.
    // Counted in whole spacings: far from the origin a float position no longer grows by a step as
    // small as the spacing, and only the newest kMaxParticles would survive anyway.
    const double first = static_cast<double>(spacing) - carried_;
    const double reach = static_cast<double>(distance) + spacing * 1e-3;
    if (first > reach) {
        carried_ += distance;
        return;
    }
    const double count = std::floor((reach - first) / spacing) + 1;
    const double skipped = std::max(0.0, count - static_cast<double>(kMaxParticles));
    for (double i = skipped; i < count; ++i) {
        const double t = (first + i * spacing) / distance;
        Emit(from + (to - from) * static_cast<float>(t), static_cast<float>(1.0 - t) * Time::DeltaTime());
    }
    carried_ = static_cast<float>(std::max(0.0, distance - (first + (count - 1) * spacing)));
}

void ParticleTrail::Draw(DrawList& list, const DrawContext& context) {
    // One band through the particles rather than a disc each: see-through discs overlapping one
    // another would show as beads. A gap wider than two spacings is where the trail started again.
    const float gap = 2.0f * spacing;
    bool visible = false;
    stroke_.clear();
    for (const Particle& p : particles_) {
        const float t = LifeFraction(p);
        const DrawList::StrokePoint point{{p.position.x, p.position.y}, width * 0.5f * (1.0f - t), color + (endColor - color) * t};
        if (!stroke_.empty() && glm::distance(stroke_.back().position, point.position) > gap) {
            if (visible) DrawRun(list, context);
            stroke_.clear();
            visible = false;
        }
        stroke_.push_back(point);
        visible = visible || context.Visible(glm::mat3(1.0f), point.position, point.halfWidth + context.worldUnitsPerPixel);
    }
    if (visible) DrawRun(list, context);
}

void ParticleTrail::DrawRun(DrawList& list, const DrawContext& context) const {
    if (stroke_.size() > 1) {
        list.AddStroke(stroke_, context.worldUnitsPerPixel);
        return;
    }
    const DrawList::StrokePoint& p = stroke_.front();
    if (p.halfWidth > 0)
        list.AddRoundedBox(glm::mat3(1.0f), p.position, {1, 0}, glm::vec2(p.halfWidth), p.halfWidth,
                           glm::vec2(context.worldUnitsPerPixel), p.color);
}

void ParticleTrail::Emit(const glm::vec3& position, float age) {
    if (particles_.size() == kMaxParticles) particles_.pop_front();
    particles_.push_back({position, age});
}

}  // namespace engine
