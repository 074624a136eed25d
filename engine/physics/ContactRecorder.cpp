#include "engine/physics/ContactRecorder.h"

#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// A trigger pair counts, as solid contacts do, only where something can move into the other: one
// of the two bodies is dynamic.
bool EitherDynamic(b2ShapeId a, b2ShapeId b) {
    return b2Body_GetType(b2Shape_GetBody(a)) == b2_dynamicBody || b2Body_GetType(b2Shape_GetBody(b)) == b2_dynamicBody;
}

float InverseMass(b2ShapeId shape) {
    const b2BodyId body = b2Shape_GetBody(shape);
    if (b2Body_GetType(body) != b2_dynamicBody) return 0;
    const float mass = b2Body_GetMass(body);
    return mass > 0 ? 1 / mass : 0;
}
}  // namespace

void ContactRecorder::Record(b2WorldId world, const std::vector<b2ShapeId>& triggers) {
    TriggerMap now;
    for (const b2ShapeId trigger : triggers) now[KeyOf(trigger)] = Overlaps{trigger, OverlapsOf(world, trigger)};
    std::vector<std::pair<b2ShapeId, b2ShapeId>> triggersEnded, triggersBegun;
    CompareTriggers(now, &triggersEnded, &triggersBegun);
    triggers_ = std::move(now);

    // Ends first: a pair that ended outside the step (shapes rebuilt) and touches again in it is
    // then still known when its new start is read, and stays one touch.
    const b2ContactEvents contacts = b2World_GetContactEvents(world);
    for (int i = 0; i < contacts.endCount; ++i) End(contacts.endEvents[i].shapeIdA, contacts.endEvents[i].shapeIdB, false);
    for (const auto& [trigger, other] : triggersEnded) End(trigger, other, true);
    for (int i = 0; i < contacts.beginCount; ++i) {
        const b2ContactBeginTouchEvent& e = contacts.beginEvents[i];
        Begin(e.shapeIdA, e.shapeIdB, false, &e.manifold);
    }
    for (const auto& [trigger, other] : triggersBegun) Begin(trigger, other, true, nullptr);
    Settle();
}

std::vector<b2ShapeId> ContactRecorder::OverlapsOf(b2WorldId world, b2ShapeId trigger) {
    struct Query {
        b2ShapeId trigger;
        b2BodyId body;
        b2Transform pose;
        bool dynamic;  // the trigger's body: then every other shape counts, as EitherDynamic says
        // The trigger's box grown by far more than the overlap test's tolerance: a shape whose own
        // box lies outside it cannot touch the trigger, and is passed over without the exact test.
        b2AABB reach;
        std::vector<b2ShapeId> found;
        static bool Found(b2ShapeId other, void* context) {
            auto& q = *static_cast<Query*>(context);
            const b2BodyId otherBody = b2Shape_GetBody(other);
            if (B2_ID_EQUALS(otherBody, q.body) || (!q.dynamic && b2Body_GetType(otherBody) != b2_dynamicBody)) return true;
            if (!b2AABB_Overlaps(q.reach, b2Shape_GetAABB(other))) return true;
            if (ShapesOverlap(q.trigger, q.pose, other, b2Body_GetTransform(otherBody))) q.found.push_back(other);
            return true;
        }
    };
    const b2BodyId body = b2Shape_GetBody(trigger);
    const b2AABB box = b2Shape_GetAABB(trigger);
    constexpr float kGrow = kLinearSlop / 5;
    const b2AABB reach{{box.lowerBound.x - kGrow, box.lowerBound.y - kGrow}, {box.upperBound.x + kGrow, box.upperBound.y + kGrow}};
    Query query{trigger, body, b2Body_GetTransform(body), b2Body_GetType(body) == b2_dynamicBody, reach, {}};
    b2World_OverlapAABB(world, box, b2DefaultQueryFilter(), &Query::Found, &query);
    std::sort(query.found.begin(), query.found.end(), [](b2ShapeId a, b2ShapeId b) { return KeyOf(a) < KeyOf(b); });
    return query.found;
}

void ContactRecorder::CompareTriggers(const TriggerMap& now, std::vector<std::pair<b2ShapeId, b2ShapeId>>* ended,
                                      std::vector<std::pair<b2ShapeId, b2ShapeId>>* begun) const {
    const auto byKey = [](b2ShapeId a, b2ShapeId b) { return KeyOf(a) < KeyOf(b); };
    const std::vector<b2ShapeId> none;
    // Walks both maps in key order: a trigger only in `triggers_` is gone, one only in `now` is new.
    auto before = triggers_.begin();
    auto after = now.begin();
    while (before != triggers_.end() || after != now.end()) {
        const bool takeBefore = after == now.end() || (before != triggers_.end() && before->first <= after->first);
        const bool takeAfter = before == triggers_.end() || (after != now.end() && after->first <= before->first);
        const Overlaps* was = takeBefore ? &before->second : nullptr;
        const Overlaps* is = takeAfter ? &after->second : nullptr;
        const std::vector<b2ShapeId>& old = was ? was->others : none;
        const std::vector<b2ShapeId>& current = is ? is->others : none;
        std::vector<b2ShapeId> diff;
        std::set_difference(old.begin(), old.end(), current.begin(), current.end(), std::back_inserter(diff), byKey);
        for (const b2ShapeId other : diff) ended->emplace_back(was->trigger, other);
        diff.clear();
        std::set_difference(current.begin(), current.end(), old.begin(), old.end(), std::back_inserter(diff), byKey);
        for (const b2ShapeId other : diff) begun->emplace_back(is->trigger, other);
        if (takeBefore) ++before;
        if (takeAfter) ++after;
    }
}

std::vector<ContactRecorder::Event> ContactRecorder::TakeEvents() {
    std::vector<Event> taken;
    taken.swap(events_);
    events_.swap(spare_);
    return taken;
}

void ContactRecorder::Recycle(std::vector<Event>&& delivered) {
    delivered.clear();
    spare_ = std::move(delivered);
}

void ContactRecorder::Begin(b2ShapeId shapeA, b2ShapeId shapeB, bool trigger, const b2Manifold* manifold) {
    if (!b2Shape_IsValid(shapeA) || !b2Shape_IsValid(shapeB)) return;
    if (trigger && !EitherDynamic(shapeA, shapeB)) return;
    Collider& a = ColliderOf(shapeA);
    Collider& b = ColliderOf(shapeB);
    const PairKey colliders = Ordered(a.serial_, b.serial_);
    if (!shapePairs_.try_emplace(Ordered(KeyOf(shapeA), KeyOf(shapeB)), ShapePair{colliders, trigger}).second) return;
    const auto [pair, isNew] = touching_.try_emplace(colliders, 0);
    ++pair->second;
    if (!isNew) return;
    if (trigger)
        events_.push_back(Event{Kind::TriggerEnter, &a, &b});
    else
        events_.push_back(Impact(a, b, shapeA, shapeB, *manifold));
}

void ContactRecorder::End(b2ShapeId shapeA, b2ShapeId shapeB, bool trigger) {
    const auto shapePair = shapePairs_.find(Ordered(KeyOf(shapeA), KeyOf(shapeB)));
    if (shapePair == shapePairs_.end()) return;
    const PairKey colliders = shapePair->second.colliders;
    shapePairs_.erase(shapePair);
    const auto pair = touching_.find(colliders);
    if (pair == touching_.end() || --pair->second > 0) return;
    const bool bothThere = b2Shape_IsValid(shapeA) && b2Shape_IsValid(shapeB);
    Ending ending{colliders, nullptr, nullptr, bothThere && trigger};
    if (ending.leftByMotion) {
        ending.a = &ColliderOf(shapeA);
        ending.b = &ColliderOf(shapeB);
    }
    ending_.push_back(std::move(ending));
}

void ContactRecorder::Settle() {
    // Pairs still at 0 are over; a trigger left by motion says so.
    for (const Ending& e : ending_) {
        const auto it = touching_.find(e.key);
        if (it == touching_.end() || it->second > 0) continue;
        touching_.erase(it);
        if (e.leftByMotion) events_.push_back(Event{Kind::TriggerExit, e.a, e.b});
    }
    ending_.clear();
}

ContactRecorder::Event ContactRecorder::Impact(Collider& a, Collider& b, b2ShapeId shapeA, b2ShapeId shapeB,
                                               const b2Manifold& manifold) {
    Event event{Kind::CollisionEnter, &a, &b};
    event.normal = ToGlm(manifold.normal);
    if (manifold.pointCount > 0) event.point = ToGlm(manifold.points[0].point);
    // How fast the two met: the contact as the solver left it holds the normal speed before it
    // acted. It is read from the side of the dynamic body, whose contacts are few.
    const b2ShapeId side = InverseMass(shapeA) > 0 ? shapeA : shapeB;
    std::vector<b2ContactData>& found = contactData_;
    found.resize(static_cast<size_t>(b2Shape_GetContactCapacity(side)));
    const int count = b2Shape_GetContactData(side, found.data(), static_cast<int>(found.size()));
    float approach = 0;
    for (int i = 0; i < count; ++i) {
        const b2ContactData& c = found[i];
        const bool same = B2_ID_EQUALS(c.shapeIdA, shapeA) && B2_ID_EQUALS(c.shapeIdB, shapeB);
        const bool swapped = B2_ID_EQUALS(c.shapeIdA, shapeB) && B2_ID_EQUALS(c.shapeIdB, shapeA);
        if (!same && !swapped) continue;
        for (int p = 0; p < c.manifold.pointCount; ++p) approach = std::max(approach, -c.manifold.points[p].normalVelocity);
        break;
    }
    event.relativeVelocity = -approach * event.normal;
    // The impulse that stops that approach between the two bodies (and the bounce it gives back).
    const float inverseMass = InverseMass(shapeA) + InverseMass(shapeB);
    const float bounce = std::max(b2Shape_GetRestitution(shapeA), b2Shape_GetRestitution(shapeB));
    if (inverseMass > 0) event.impulse = approach * (1 + bounce) / inverseMass;
    return event;
}

}  // namespace engine
