#include "engine/physics/ShapeBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Plane.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider.h"


#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kMinLength = kLinearSlop;
constexpr float kMinArea = kLinearSlop * kLinearSlop;

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

ShapeBuilder::ShapeBuilder(Collider& collider, b2BodyId body, const ShapeFrame& frame)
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
    b2ShapeDef def;
    if (!ShapeDefinition(&def)) return;
    const b2Circle circle{ToB2(frame_.Map(center)), scaled};
    collider_.shapes_.push_back(b2CreateCircleShape(body_, &def, &circle));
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
    b2ShapeDef def;
    if (!ShapeDefinition(&def)) return;
    // Box2D takes at most B2_MAX_POLYGON_VERTICES corners: cut a fan of pieces around the first point.
    for (size_t start = 1; start + 1 < n; start += B2_MAX_POLYGON_VERTICES - 2) {
        const size_t end = std::min(n, start + B2_MAX_POLYGON_VERTICES - 1);
        std::vector<b2Vec2> piece{ToB2(points[0])};
        std::vector<glm::vec2> check{points[0]};
        for (size_t i = start; i < end; ++i) {
            piece.push_back(ToB2(points[i]));
            check.push_back(points[i]);
        }
        if (std::abs(SignedArea(check)) < kMinArea) continue;  // a sliver along a straight side adds nothing
        // The hull keeps the outline's corners (convex, none merged: checked above).
        const b2Hull hull = b2ComputeHull(piece.data(), static_cast<int>(piece.size()));
        if (hull.count < 3) {
            Reject("a piece of the polygon is too thin for the physics");
            continue;
        }
        const b2Polygon polygon = b2MakePolygon(&hull, 0.0f);
        collider_.shapes_.push_back(b2CreatePolygonShape(body_, &def, &polygon));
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
    b2ShapeDef shape;
    if (!ShapeDefinition(&shape)) return;
    // A Box2D chain is solid from its right side only, and balls glide over its inner corners instead
    // of hopping at each one as on loose segments. The same chain the other way round makes the
    // left side solid too.
    if (loop) {
        // A loop takes four points at least: a triangle gets the middle of its first side.
        if (vertices.size() == 3) vertices.insert(vertices.begin() + 1, b2Lerp(vertices[0], vertices[1], 0.5f));
    } else {
        // The end segments of an open chain only guide what rolls onto the next one: the
        // neighbours folded back onto the ends keep the ends round and solid.
        const b2Vec2 before = vertices[1], after = vertices[vertices.size() - 2];
        vertices.insert(vertices.begin(), before);
        vertices.push_back(after);
    }
    b2SurfaceMaterial material = shape.material;
    b2ChainDef def = b2DefaultChainDef();
    def.userData = shape.userData;
    def.materials = &material;
    def.materialCount = 1;
    def.isLoop = loop;
    def.enableSensorEvents = shape.enableSensorEvents;
    for (int way = 0; way < 2; ++way) {
        def.points = vertices.data();
        def.count = static_cast<int>(vertices.size());
        const b2ChainId chain = b2CreateChain(body_, &def);
        collider_.chains_.push_back(chain);
        const int segments = b2Chain_GetSegmentCount(chain);
        const size_t at = collider_.shapes_.size();
        collider_.shapes_.resize(at + static_cast<size_t>(segments));
        b2Chain_GetSegments(chain, collider_.shapes_.data() + at, segments);
        std::reverse(vertices.begin(), vertices.end());
    }
}

bool ShapeBuilder::ShapeDefinition(b2ShapeDef* def) const {
    if (!(collider_.density >= 0) || !(collider_.friction >= 0) || !std::isfinite(collider_.density) ||
        !std::isfinite(collider_.friction)) {
        Reject(fmt::format("density and friction must be 0 or above, found {} and {}", collider_.density, collider_.friction));
        return false;
    }
    if (!(collider_.restitution >= 0) || !std::isfinite(collider_.restitution)) {
        Reject(fmt::format("restitution must be 0 or above, found {}", collider_.restitution));
        return false;
    }
    *def = b2DefaultShapeDef();
    def->density = collider_.density;
    def->material.friction = collider_.friction;
    def->material.restitution = collider_.restitution;
    def->isSensor = collider_.isTrigger;
    // Trigger overlaps are ours to find (ContactRecorder); solid pairs report their start.
    def->enableSensorEvents = false;
    def->enableContactEvents = !collider_.isTrigger;
    def->userData = &collider_;
    return true;
}

}  // namespace engine
