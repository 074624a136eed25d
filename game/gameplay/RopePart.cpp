/*
 * Cuts the rope by destroying the piece's hinge when the pointer enters it during play, and checks
 * at load that the touchable area covers the drawing. The check gathers boxes in the piece's own
 * space through TouchBoxes and compares them with the drawn size.
 */
#include "game/gameplay/RopePart.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ShapeRenderer.h"
#include "game/gameplay/GameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Box {
    glm::vec2 min, max;
};

// The upright boxes a finger touches on the piece, in the piece's own space: its own and its
// children's box colliders that are solid or pickable.
std::vector<Box> TouchBoxes(const engine::GameObject& piece) {
    std::vector<Box> boxes;
    const auto add = [&](const engine::GameObject& object, glm::vec2 at, glm::vec2 scale) {
        for (const auto* collider : object.GetComponents<engine::BoxCollider2D>()) {
            // A box turned by its own angle is not upright in the piece's space, so it is left
            // out.
            if ((collider->isTrigger && !collider->pickable) || collider->angle != 0) continue;
            // The absolute scale keeps min below max on a mirrored child: size 2 at scale -0.5
            // gives a half of 0.5.
            const glm::vec2 centre = at + collider->offset * scale, half = collider->size * glm::abs(scale) * 0.5f;
            boxes.push_back({centre - half, centre + half});
        }
    };
    add(piece, {0, 0}, {1, 1});
    // For a unit quaternion w is the cosine of half the angle, so this admits direct children
    // turned by less than about 0.16 degrees either way.
    for (const engine::Transform* child : piece.GetTransform().Children())
        if (std::abs(child->LocalRotation().w) >= 1 - 1e-6f) add(child->GetGameObject(), glm::vec2(child->LocalPosition()), glm::vec2(child->LocalScale()));
    return boxes;
}

}  // namespace

void RopePart::Start() { joint = GetComponent<engine::HingeJoint2D>(); }

void RopePart::OnPointerEnter(const engine::PointerEventData&) {
    const GameManager* manager = GameManager::Instance();
    if (manager && manager->isPlay && joint) engine::Destroy(joint.Get());
}

std::optional<ContentProblem> RopePart::FindContentProblem() const {
    const auto* drawn = GetComponent<engine::ShapeRenderer>();
    // Pieces drawn in another shape, or not drawn, are not checked.
    if (!drawn || (drawn->shape != engine::ShapeKind::Box && drawn->shape != engine::ShapeKind::RoundedBox)) return std::nullopt;
    const glm::vec2 half = drawn->size * 0.5f;
    constexpr float kSlack = 1e-4f;
    const std::vector<Box> boxes = TouchBoxes(GetGameObject());
    // One box must cover the drawing alone; two that cover half each do not count.
    const bool covered = std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
        return b.min.x <= -half.x + kSlack && b.min.y <= -half.y + kSlack && b.max.x >= half.x - kSlack && b.max.y >= half.y - kSlack;
    });
    if (covered) return std::nullopt;
    return ContentProblem{"cut area", fmt::format("the rope is drawn {} x {}, but no solid collider or pickable trigger of the "
                                                  "piece covers all of it: a finger would pass over part of the rope without "
                                                  "cutting it (give the piece a pickable trigger the size of the drawing)",
                                                  drawn->size.x, drawn->size.y)};
}
