#include "engine/physics/ShapeBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Plane.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_chain_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Box2D merges corners closer than this and cannot take shapes smaller than a few of them.
constexpr float kMinLength = b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;


bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

ShapeBuilder::ShapeBuilder(Collider& collider, b2Body& body, const ShapeFrame& frame)
    : collider_(collider), body_(body), frame_(frame) {}

void ShapeBuilder::Reject(std::string_view problem) const {
    Log::Error("[Physics] {} on '{}': {}", collider_.GetType().Name(), collider_.GetGameObject().Path(), problem);
}

void ShapeBuilder::AddCircle(glm::vec2 center, float radius) {
    const float scaled = radius * frame_.RadiusScale();
    if (!(scaled >= kMinLength) || !std::isfinite(scaled) || !Finite(center)) {
        Reject(fmt::format("the radius {} (scaled {}) must be at least {}", radius, scaled, kMinLength));
        return;
    }
    b2CircleShape shape;
    shape.m_p = ToB2(frame_.Map(center));
    shape.m_radius = scaled;
    AddFixture(shape);
}

void ShapeBuilder::AddPolygon(const std::vector<glm::vec2>& outline) {
    if (outline.size() < 3) {
        Reject(fmt::format("a polygon needs at least 3 points, found {}", outline.size()));
        return;
    }
    std::vector<glm::vec2> points;
    points.reserve(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        if (!Finite(outline[i])) {
            Reject(fmt::format("point {} is not a number", i));
            return;
        }
        points.push_back(frame_.Map(outline[i]));
    }
    const size_t n = points.size();
    const float area = SignedArea(points);
    if (std::abs(area) < kMinArea) {
        Reject("the polygon has no area (its points lie on a line or on top of each other)");
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
        if (glm::distance(a, b) < kMinLength) {
            Reject(fmt::format("points {} and {} lie on top of each other", i, (i + 1) % n));
            return;
        }
        // A turn against the outline's winding is a dent: Box2D would silently fill it.
        if (Cross(b - a, c - b) * (area > 0 ? 1.0f : -1.0f) < -kMinArea) {
            Reject(fmt::format("the outline is not convex at point {}; use several polygons or an EdgeCollider2D",
                               (i + 1) % n));
            return;
        }
    }
    // Box2D takes at most b2_maxPolygonVertices corners: cut a fan of pieces around the first point.
    for (size_t start = 1; start + 1 < n; start += b2_maxPolygonVertices - 2) {
        const size_t end = std::min(n, start + b2_maxPolygonVertices - 1);
        std::vector<b2Vec2> piece{ToB2(points[0])};
        std::vector<glm::vec2> check{points[0]};
        for (size_t i = start; i < end; ++i) {
            piece.push_back(ToB2(points[i]));
            check.push_back(points[i]);
        }
        if (std::abs(SignedArea(check)) < kMinArea) continue;  // a sliver along a straight side adds nothing
        b2PolygonShape shape;
        shape.Set(piece.data(), static_cast<int32>(piece.size()));
        AddFixture(shape);
    }
}

void ShapeBuilder::AddEdges(const std::vector<glm::vec2>& points, bool loop) {
    const size_t needed = loop ? 3 : 2;
    if (points.size() < needed) {
        Reject(fmt::format("{} needs at least {} points, found {}", loop ? "a loop" : "an edge chain", needed, points.size()));
        return;
    }
    const size_t n = points.size();
    // A point that is not a number cuts the chain there; a loop cut open is walked from just after it.
    size_t first = 0;
    bool closed = loop;
    for (size_t i = 0; loop && i < n && closed; ++i)
        if (!Finite(points[i])) {
            first = i + 1;
            closed = false;
        }
    std::vector<b2Vec2> run;
    size_t last = 0;  // index of run.back()
    const auto flush = [&] {
        if (run.size() >= 2) AddChain(run, false);
        run.clear();
    };
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (first + k) % n;
        if (!Finite(points[i])) {
            Reject(fmt::format("point {} is not a number", i));
            flush();
            continue;
        }
        const b2Vec2 p = ToB2(frame_.Map(points[i]));
        if (!run.empty() && !(b2Distance(run.back(), p) > kMinLength)) {
            Reject(fmt::format("points {} and {} lie on top of each other; that segment is left out", last, i));
            continue;
        }
        run.push_back(p);
        last = i;
    }
    if (!closed) {
        flush();
        return;
    }
    if (!(b2Distance(run.back(), run.front()) > kMinLength)) {
        Reject(fmt::format("points {} and {} lie on top of each other; that segment is left out", last, first));
        run.pop_back();
    }
    if (run.size() >= 2) AddChain(run, run.size() >= 3);
}

void ShapeBuilder::AddChain(std::vector<b2Vec2> vertices, bool loop) {
    // A Box2D chain is solid from its right side only, and balls glide over its inner corners instead
    // of hopping at each one as on loose segments. The same chain the other way round makes the
    // left side solid too.
    const auto count = static_cast<int32>(vertices.size());
    for (int way = 0; way < 2; ++way) {
        b2ChainShape shape;
        if (loop)
            shape.CreateLoop(vertices.data(), count);
        else  // neighbours folded back onto the end segments keep the ends round and solid
            shape.CreateChain(vertices.data(), count, vertices[1], vertices[count - 2]);
        AddFixture(shape);
        std::reverse(vertices.begin(), vertices.end());
    }
}

void ShapeBuilder::AddFixture(const b2Shape& shape) {
    if (!(collider_.density >= 0) || !(collider_.friction >= 0)) {
        Reject(fmt::format("density and friction must be 0 or above, found {} and {}", collider_.density, collider_.friction));
        return;
    }
    b2FixtureDef def;
    def.shape = &shape;
    def.density = collider_.density;
    def.friction = collider_.friction;
    def.restitution = collider_.restitution;
    def.isSensor = collider_.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider_);
    collider_.fixtures_.push_back(body_.CreateFixture(&def));
}

}  // namespace engine
