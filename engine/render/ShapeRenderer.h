#pragma once
// A flat, bright shape in the world, drawn by a distance-field shader with smooth edges.
// Sizes are in the object's local units; the transform places, turns and scales the shape.
#include "engine/render/Renderer.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <utility>
#include <vector>

namespace engine {

enum class ShapeKind { Circle, Box, RoundedBox, Polygon, Line };
GF_ENUM_NAMES(ShapeKind, Circle, Box, RoundedBox, Polygon, Line)

class ShapeRenderer : public Renderer {
    GF_TYPE(ShapeRenderer, Renderer)
public:
    static void DeclareFields(Fields<ShapeRenderer>& f) {
        f("shape", &ShapeRenderer::shape)("size", &ShapeRenderer::size)("radius", &ShapeRenderer::radius)
         ("cornerRadius", &ShapeRenderer::cornerRadius)("points", &ShapeRenderer::points)
         ("lineWidth", &ShapeRenderer::lineWidth);
    }

    ShapeKind shape = ShapeKind::Circle;
    // Box and RoundedBox: full width and height, centred on the object.
    glm::vec2 size{1.0f, 1.0f};
    // Circle.
    float radius = 0.5f;
    // RoundedBox: radius of the corners (at most half the shorter side).
    float cornerRadius = 0.1f;
    // Polygon: outline in order (either winding, need not be convex). Line: the points joined.
    std::vector<glm::vec2> points;
    // Line: thickness, with round ends and joints.
    float lineWidth = 0.1f;

    // The polygon as triangles: index triples into `points`, worked out again when they change.
    const std::vector<uint32_t>& PolygonTriangles() const;

    // The smallest box of the object's own units that holds the shape: its lower and upper corner.
    std::pair<glm::vec2, glm::vec2> LocalBounds() const;

    void Draw(DrawList& list, const DrawContext& context) override;
    // The shape placed by `toTarget` (its own frame to the target's units) in `tint`, its edge
    // smoothed over one pixel of `context`: the world under a camera, or a canvas picture of a
    // template's shapes.
    void DrawPlaced(DrawList& list, const DrawContext& context, const glm::mat3& toTarget, const glm::vec4& tint) const;

private:
    mutable std::vector<glm::vec2> triangulatedPoints_;
    mutable std::vector<uint32_t> triangles_;
};

}  // namespace engine
