/*
 * Turns Box2D's contacts between single fixtures into events between colliders. touching_ counts
 * the fixture pairs in contact: the first one queues an enter event, and a count that falls to 0
 * during the step is settled in EndStep, since another fixture pair may still touch. Each step
 * needs BeginStep, the world step, EndStep and then TakeEvents, in that order.
 */
#include "engine/physics/ContactRecorder.h"

#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

namespace engine {
namespace {
bool IsTriggerContact(const b2Contact& contact) { return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor(); }
}  // namespace

ContactRecorder::PairKey ContactRecorder::KeyOf(b2Contact& contact) {
    const uint64_t a = ColliderOf(*contact.GetFixtureA()).serial_;
    const uint64_t b = ColliderOf(*contact.GetFixtureB()).serial_;
    // Sorted, so the pair has one key whichever fixture comes first: serials 7 and 3 give {3, 7}.
    return {std::min(a, b), std::max(a, b)};
}

void ContactRecorder::BeginStep() {
    stepping_ = true;
    begun_.clear();
}

void ContactRecorder::EndStep() {
    stepping_ = false;
    begun_.clear();
    // Pairs still at 0 are over. Leaves by motion first: a pair kept over a rebuild may also have
    // touched again and then left in this step.
    for (const Ending& e : ending_) {
        if (!e.leftByMotion) continue;
        const auto it = touching_.find(e.key);
        // A count above 0 means the pair touched again. A missing entry was settled by an earlier
        // Ending of the same pair, so one exit is reported at most.
        if (it == touching_.end() || it->second > 0) continue;
        touching_.erase(it);
        if (e.trigger) events_.push_back(Event{Kind::TriggerExit, e.a, e.b});
    }
    for (const Ending& e : ending_) {
        const auto it = touching_.find(e.key);
        if (it != touching_.end() && it->second == 0) touching_.erase(it);
    }
    ending_.clear();
}

std::vector<ContactRecorder::Event> ContactRecorder::TakeEvents() {
    std::vector<Event> taken;
    taken.swap(events_);
    return taken;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    // A pair kept at 0 is still in the map, so touching again raises its count without a second
    // enter event.
    const auto [pair, isNew] = touching_.try_emplace(KeyOf(*contact), 0);
    ++pair->second;
    if (!isNew) return;

    Collider& a = ColliderOf(*contact->GetFixtureA());
    Collider& b = ColliderOf(*contact->GetFixtureB());
    if (IsTriggerContact(*contact)) {
        events_.push_back(Event{Kind::TriggerEnter, &a, &b});
        return;
    }
    Event event{Kind::CollisionEnter, &a, &b};
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Vec2 point = manifold.points[0];
    event.point = ToGlm(point);
    event.normal = ToGlm(manifold.normal);
    event.relativeVelocity = ToGlm(contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                   contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(point));
    // An index, since events_ may reallocate as it grows.
    begun_[contact] = events_.size();
    events_.push_back(std::move(event));
}

void ContactRecorder::EndContact(b2Contact* contact) {
    // Box2D can reuse a destroyed contact's address, so a stale entry could give a later contact's
    // impulse to this event.
    begun_.erase(contact);
    const PairKey key = KeyOf(*contact);
    const auto pair = touching_.find(key);
    // Going from 2 to 1 leaves the colliders touching; only 1 to 0 goes on.
    if (pair == touching_.end() || --pair->second > 0) return;
    if (stepping_ || keepPairs_ > 0)
        ending_.push_back(Ending{key, &ColliderOf(*contact->GetFixtureA()), &ColliderOf(*contact->GetFixtureB()),
                                 IsTriggerContact(*contact), stepping_});
    else
        touching_.erase(pair);
}

void ContactRecorder::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    if (begun_.empty()) return;
    const auto it = begun_.find(contact);
    if (it == begun_.end()) return;
    float total = 0;
    // One impulse per manifold point: two points of 1.5 give 3.
    for (int32 i = 0; i < impulse->count; ++i) total += impulse->normalImpulses[i];
    events_[it->second].impulse = total;
}

}  // namespace engine
