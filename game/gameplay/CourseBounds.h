#pragma once
// The rectangle of a level's course. A ball outside it has left the course for good (flung over
// a wall, fallen past the cup): it is taken out of play, so that a level whose last balls are lost
// this way still ends.
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

class CourseBounds : public engine::Component {
    GF_TYPE(CourseBounds, engine::Component)
public:
    static void DeclareFields(engine::Fields<CourseBounds>& f) { f("size", &CourseBounds::size)("offset", &CourseBounds::offset); }

    // Full width and height in world units, centred on the object's position plus `offset`.
    glm::vec2 size{10.0f, 40.0f};
    glm::vec2 offset{0.0f};

    bool Contains(glm::vec2 worldPoint) const;

    void FixedUpdate() override;
};
