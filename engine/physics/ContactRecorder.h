#pragma once
// Turns the contacts Box2D reports after a step, and the overlaps of trigger shapes, into enter and
// leave events of collider pairs, to be delivered after the step. A pair of colliders touches while any of their
// shape pairs does, and a pair is only over when none touches after the step: a ball rolling along
// an edge chain enters it once, also when it leaves one segment and meets the next in the same step.
//
// Pairs whose shapes we removed (destroyed, disabled, deactivated colliders) end silently: nothing
// "leaves". Shapes rebuilt in place (a new scale, new fields) keep their pairs: what was inside is
// neither reported as leaving nor as entering again.
//
// Trigger overlaps are looked up here after each step, not taken from Box2D's sensor events:
// Box2D 3.1's overlap test leaves a shape out whose middle lies within half a thousandth of the
// sensor's outline (it takes the shapes' radii off only beyond that distance), so a fast ball
// could cross a gate unseen and a resting one could leave and enter again.
#include "engine/core/Object.h"

#include <box2d/id.h>
#include <box2d/types.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;

class ContactRecorder {
public:
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        Ref<Collider> a, b;
        float impulse = 0;
        glm::vec2 point{0.0f};
        glm::vec2 normal{0.0f};            // from a towards b
        glm::vec2 relativeVelocity{0.0f};  // b's velocity minus a's along the normal, as they met
    };

    // Reads what began and ended in the step just taken; `triggers` are the trigger shapes in the
    // world now.
    void Record(b2WorldId world, const std::vector<b2ShapeId>& triggers);
    // Events of the last step, in the order Box2D reported them; the recorder forgets them.
    std::vector<Event> TakeEvents();
    // Hands back the taken events once delivered: their buffer records a later step's, so that
    // steps after steps allocate none.
    void Recycle(std::vector<Event>&& delivered);

private:
    struct PairKey {
        uint64_t low, high;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const { return std::hash<uint64_t>()(k.low * 0x9E3779B97F4A7C15ull ^ k.high); }
    };
    static PairKey Ordered(uint64_t a, uint64_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

    // A pair whose last shape pair stopped touching; settled once the step's events are read.
    struct Ending {
        PairKey key;
        Ref<Collider> a, b;
        bool leftByMotion;  // both shapes still there: a trigger reports the leave
    };

    void Begin(b2ShapeId a, b2ShapeId b, bool trigger, const b2Manifold* manifold);
    void End(b2ShapeId a, b2ShapeId b, bool trigger);
    void Settle();
    // What the trigger overlaps now, in the order of the shapes' keys.
    static std::vector<b2ShapeId> OverlapsOf(b2WorldId world, b2ShapeId trigger);
    struct Overlaps {
        b2ShapeId trigger;
        std::vector<b2ShapeId> others;  // in the order of their keys
    };
    using TriggerMap = std::map<uint64_t, Overlaps>;  // ordered: events come in the same order everywhere
    // The trigger pairs that ended and began between the last step's overlaps and these.
    void CompareTriggers(const TriggerMap& now, std::vector<std::pair<b2ShapeId, b2ShapeId>>* ended,
                         std::vector<std::pair<b2ShapeId, b2ShapeId>>* begun) const;
    Event Impact(Collider& a, Collider& b, b2ShapeId shapeA, b2ShapeId shapeB, const b2Manifold& manifold);

    struct ShapePair {
        PairKey colliders;
        bool trigger;
    };
    std::unordered_map<PairKey, ShapePair, PairHash> shapePairs_;  // touching shape pairs
    std::unordered_map<PairKey, int, PairHash> touching_;          // shape pairs touching per collider pair
    TriggerMap triggers_;  // what each trigger shape overlapped after the last step
    std::vector<Ending> ending_;
    std::vector<Event> events_;
    std::vector<Event> spare_;  // a delivered step's buffer, empty
    std::vector<b2ContactData> contactData_;  // Impact's buffer, kept between steps
};

}  // namespace engine
