#pragma once
// Turns the shapes a collider describes in its own space into Box2D shapes on its body, and
// rejects shapes Box2D cannot take with an error naming the collider and the fault.
#include "engine/physics/ShapeFrame.h"

#include <box2d/id.h>
#include <box2d/math_functions.h>
#include <glm/vec2.hpp>

#include <string_view>
#include <vector>

struct b2ShapeDef;

namespace engine {

class Collider;

class ShapeBuilder {
public:
    ShapeBuilder(Collider& collider, b2BodyId body, const ShapeFrame& frame);

    void AddCircle(glm::vec2 center, float radius);
    // A convex outline in either winding; more than Box2D's eight corners are split into pieces.
    void AddPolygon(const std::vector<glm::vec2>& outline);
    // Segments through the points, solid from both sides, closed when `loop`.
    void AddEdges(const std::vector<glm::vec2>& points, bool loop);
    // Logs why the collider has no shape (or part of one).
    void Reject(std::string_view problem) const;

private:
    void AddChain(std::vector<b2Vec2> vertices, bool loop);
    // The collider's material and flags; false (and logged) when Box2D could not take them.
    bool ShapeDefinition(b2ShapeDef* def) const;

    Collider& collider_;
    b2BodyId body_;
    ShapeFrame frame_;
};

}  // namespace engine
