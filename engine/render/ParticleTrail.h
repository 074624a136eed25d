#pragma once
// The finger trail: while playing, it drops a particle every `spacing` world units that its object
// moves; each particle shrinks and fades out over `lifetime` seconds of game time, and the trail is
// drawn as one smooth band through them. Stopping ends the emission and lets the particles already
// out fade away.
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <glm/vec3.hpp>

#include <deque>
#include <vector>

namespace engine {

class ParticleTrail : public Renderer {
    GF_TYPE(ParticleTrail, Renderer)
public:
    static void DeclareFields(Fields<ParticleTrail>& f) {
        f("endColor", &ParticleTrail::endColor)("width", &ParticleTrail::width)
         ("lifetime", &ParticleTrail::lifetime)("spacing", &ParticleTrail::spacing)
         ("playOnAwake", &ParticleTrail::playOnAwake);
    }

    struct Particle {
        glm::vec3 position;
        float age;  // seconds since it was emitted
    };

    // A particle starts with `color` and `width` (its diameter) and ends with `endColor` and size 0.
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float width = 0.35f;
    float lifetime = 0.35f;
    float spacing = 0.08f;
    bool playOnAwake = false;
    static constexpr size_t kMaxParticles = 1024;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Removes every particle at once.
    void Clear() { particles_.clear(); }

    // Oldest first.
    const std::deque<Particle>& Particles() const { return particles_; }
    // How far through its life a particle is, 0..1.
    float LifeFraction(const Particle& particle) const;

    void Draw(DrawList& list, const DrawContext& context) override;

    void Awake() override;
    void LateUpdate() override;

private:
    void Age(float delta);
    void EmitAlong(const glm::vec3& from, const glm::vec3& to);
    void Emit(const glm::vec3& position, float age);
    // Draws the particles gathered in `stroke_`: one run of the trail without a gap.
    void DrawRun(DrawList& list, const DrawContext& context) const;

    std::deque<Particle> particles_;
    bool playing_ = false;
    bool restarted_ = false;
    glm::vec3 lastPosition_{0.0f};
    float carried_ = 0.0f;  // distance moved since the last particle
    std::vector<DrawList::StrokePoint> stroke_;  // kept between frames to spare allocations
};

}  // namespace engine
