#pragma once
// Records Box2D's contact callbacks during a step as enter and leave events of collider pairs, to
// be delivered after the step. A pair of colliders touches while any of their shape pairs does, and
// a pair is only over when none touches at the end of the step: a ball rolling along an edge chain
// enters it once, also when it leaves one segment and meets the next in the same step.
//
// Outside the step Box2D only ends contacts because we removed shapes or bodies (destroyed,
// disabled, deactivated colliders): those pairs end silently, nothing "leaves". When shapes are
// rebuilt in place (a new scale, a body type switch) the pairs are kept for one step, so that what
// was inside is neither reported as leaving nor as entering again.
#include "engine/core/Object.h"

#include <box2d/b2_world_callbacks.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;

class ContactRecorder : public b2ContactListener {
public:
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        Ref<Collider> a, b;
        float impulse = 0;
        glm::vec2 point{0.0f};
        glm::vec2 normal{0.0f};            // from a towards b
        glm::vec2 relativeVelocity{0.0f};  // b's velocity minus a's at the point
    };

    // Around world.Step: contacts end by motion only inside it.
    void BeginStep();
    void EndStep();
    // Events of the last step, in the order Box2D reported them; the recorder forgets them.
    std::vector<Event> TakeEvents();

    // While alive, contacts ended outside the step keep their pair for one more step.
    class KeepPairs {
    public:
        explicit KeepPairs(ContactRecorder& recorder) : recorder_(recorder) { ++recorder_.keepPairs_; }
        ~KeepPairs() { --recorder_.keepPairs_; }
        KeepPairs(const KeepPairs&) = delete;
        KeepPairs& operator=(const KeepPairs&) = delete;

    private:
        ContactRecorder& recorder_;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    struct PairKey {
        uint64_t low, high;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const { return std::hash<uint64_t>()(k.low * 0x9E3779B97F4A7C15ull ^ k.high); }
    };
    static PairKey KeyOf(b2Contact& contact);

    // A pair whose last shape pair stopped touching; settled at the end of the step.
    struct Ending {
        PairKey key;
        Collider* a;
        Collider* b;
        bool trigger;
        bool leftByMotion;  // inside the step: a trigger reports the leave; else it ends silently
    };

    std::unordered_map<PairKey, int, PairHash> touching_;  // shape pairs touching per collider pair
    std::unordered_map<b2Contact*, size_t> begun_;         // contacts whose collision event awaits its impulse
    std::vector<Ending> ending_;
    std::vector<Event> events_;
    bool stepping_ = false;
    int keepPairs_ = 0;
};

}  // namespace engine
