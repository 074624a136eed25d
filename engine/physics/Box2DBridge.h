#pragma once

// The few conversions between Box2D's types and ours that every physics file needs.

#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include <glm/vec2.hpp>

namespace engine {

class Collider;

inline b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

// Every fixture we create carries the collider it was built from.
inline Collider& ColliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

}  // namespace engine
