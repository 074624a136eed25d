/*
 * Checks the balls in play against a rectangle on every physics step and destroys those outside
 * it.
 */
#include "game/gameplay/CourseBounds.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/GameManager.h"

#include <cmath>
#include <vector>

bool CourseBounds::Contains(glm::vec2 worldPoint) const {
    const glm::vec3 at = GetTransform().Position();
    const glm::vec2 centre = glm::vec2(at) + offset;
    // The edges count as inside: with a width of 10 centred on 0, x = 5 is still on the course.
    return std::abs(worldPoint.x - centre.x) <= size.x * 0.5f && std::abs(worldPoint.y - centre.y) <= size.y * 0.5f;
}

void CourseBounds::FixedUpdate() {
    // Collected first, because DestroyBall erases from the list that the loop walks.
    std::vector<engine::GameObject*> lost;
    for (const auto& held : GameManager::balls) {
        engine::GameObject* ball = held.Get();
        if (ball && !Contains(glm::vec2(ball->GetTransform().Position()))) lost.push_back(ball);
    }
    for (engine::GameObject* ball : lost) GameManager::DestroyBall(*ball);
}
