#pragma once

// The few conversions between Box2D's types and ours that every physics file needs.

#include "engine/core/PortableMath.h"

#include <box2d/box2d.h>

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

class Collider;

inline b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 ToGlm(b2Vec2 v) { return {v.x, v.y}; }
// Box2D's own b2MakeRot and b2Rot_GetAngle are quick approximations, a few thousandths off: a
// turned wall would not lie where it is drawn.
inline b2Rot RotOf(float radians) {
    b2Rot r;
    PortableMath::SinCos(radians, &r.s, &r.c);
    return r;
}
inline float AngleOf(b2Rot r) { return PortableMath::Atan2(r.s, r.c); }

// Every shape we create carries the collider it was built from.
inline Collider& ColliderOf(b2ShapeId shape) { return *static_cast<Collider*>(b2Shape_GetUserData(shape)); }

// A shape id as one number, stable for the shape's life and never reused by a later shape.
inline uint64_t KeyOf(b2ShapeId shape) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(shape.index1)) << 16) | shape.generation;
}

// Whether the world point lies in the shape (on its outline counts). Box2D's own b2Shape_TestPoint
// misses points just inside an edge (its distance check finds a few 1e-8 where there is none).
inline bool ShapeContains(b2ShapeId shape, b2Vec2 worldPoint) {
    const b2Vec2 p = b2Body_GetLocalPoint(b2Shape_GetBody(shape), worldPoint);
    switch (b2Shape_GetType(shape)) {
        case b2_circleShape: {
            const b2Circle circle = b2Shape_GetCircle(shape);
            return b2DistanceSquared(p, circle.center) <= circle.radius * circle.radius;
        }
        case b2_polygonShape: {
            const b2Polygon polygon = b2Shape_GetPolygon(shape);
            for (int i = 0; i < polygon.count; ++i)
                if (b2Dot(polygon.normals[i], b2Sub(p, polygon.vertices[i])) > polygon.radius) return false;
            return true;
        }
        default: return false;  // segments have no inside
    }
}

// The shape as Box2D's distance functions take it: its corners (or centre, or ends) and its radius.
// We make circles, polygons and chains only.
inline b2ShapeProxy ProxyOf(b2ShapeId shape) {
    switch (b2Shape_GetType(shape)) {
        case b2_circleShape: {
            const b2Circle circle = b2Shape_GetCircle(shape);
            return b2MakeProxy(&circle.center, 1, circle.radius);
        }
        case b2_polygonShape: {
            const b2Polygon polygon = b2Shape_GetPolygon(shape);
            return b2MakeProxy(polygon.vertices, polygon.count, polygon.radius);
        }
        case b2_chainSegmentShape: {
            const b2Segment segment = b2Shape_GetChainSegment(shape).segment;
            return b2MakeProxy(&segment.point1, 2, 0);
        }
        default: return b2MakeProxy(nullptr, 0, 0);
    }
}

// Whether two shapes at these poses overlap or touch. The radii are taken off here: Box2D's
// b2ShapeDistance keeps them on when the cores come closer than a tenth of the slop.
inline bool ShapesOverlap(b2ShapeId a, b2Transform poseA, b2ShapeId b, b2Transform poseB) {
    b2DistanceInput input{};
    input.proxyA = ProxyOf(a);
    input.proxyB = ProxyOf(b);
    input.transformA = poseA;
    input.transformB = poseB;
    input.useRadii = false;
    b2SimplexCache cache{};
    const b2DistanceOutput output = b2ShapeDistance(&input, &cache, nullptr, 0);
    return output.distance - input.proxyA.radius - input.proxyB.radius < 10 * FLT_EPSILON;
}

// Box2D merges points closer than this and cannot take shapes smaller than a few of them.
inline constexpr float kLinearSlop = 0.005f;

}  // namespace engine
