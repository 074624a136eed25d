/*
 * Reads the primary pointer once per frame and runs three independent detectors on it: tap, hold
 * and swipe. Hold and swipe each keep a flag that makes Update look either for a start or for an
 * end, so a start and its end fall in different frames.
 */
#include "game/input/TouchInputManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

#include <glm/geometric.hpp>

#include <cmath>

using engine::Input;

void TouchInputManager::Update() {
    CheckForTap();
    CheckForHold();
    CheckForSwipe();
}

bool TouchInputManager::IsOverUI(glm::vec2 position) { return Input::IsOverUI(position); }

void TouchInputManager::CheckForTap() {
    if (!Input::PointerDown()) return;
    const glm::vec2 position = Input::PointerPosition();
    TapDetected{position, IsOverUI(position)}.Invoke();
}

void TouchInputManager::CheckForHold() {
    if (isHolding)
        CheckForHoldEnd();
    else
        CheckForHoldStart();
}

void TouchInputManager::CheckForHoldStart() {
    if (!Input::PointerDown()) return;
    const glm::vec2 position = Input::PointerPosition();
    HoldStartDetected{position, IsOverUI(position)}.Invoke();
    isHolding = true;
    holdDuration = 0;
}

void TouchInputManager::CheckForHoldEnd() {
    // Unscaled time, so a paused or slowed game does not shorten the hold.
    holdDuration += engine::Time::UnscaledDeltaTime();
    if (!Input::PointerUp()) return;
    const glm::vec2 position = Input::PointerPosition();
    HoldEndDetected{position, holdDuration, IsOverUI(position)}.Invoke();
    isHolding = false;
}

void TouchInputManager::CheckForSwipe() {
    if (isSwiping)
        CheckForSwipeEnd();
    else
        CheckForSwipeStart();
}

void TouchInputManager::CheckForSwipeStart() {
    if (!Input::PointerDown()) return;
    const glm::vec2 position = Input::PointerPosition();
    SwipeStartDetected{position, IsOverUI(position)}.Invoke();
    isSwiping = true;
    swipeStartPosition = position;
}

void TouchInputManager::CheckForSwipeEnd() {
    // Distance is tested before the release, so a swipe that passes the threshold in its last
    // frame still counts.
    CheckForSwipeDistance();
    if (Input::PointerUp()) isSwiping = false;
}

void TouchInputManager::CheckForSwipeDistance() {
    const glm::vec2 current = Input::PointerPosition();
    const float distance = glm::distance(swipeStartPosition, current);
    // On a screen 1080 pixels wide, 108 pixels are not enough and 109 are; the width counts for
    // vertical swipes too.
    if (distance / static_cast<float>(engine::Screen::Width()) <= SwipeDistancePercentage) return;
    const bool over = IsOverUI(swipeStartPosition) || IsOverUI(current);
    SwipeEndDetected{CalculateSwipeDirection(swipeStartPosition, current), swipeStartPosition, current, over}.Invoke();
    // Further movement of the same press is ignored until a new press starts a swipe.
    isSwiping = false;
}

SwipeDirection TouchInputManager::CalculateSwipeDirection(glm::vec2 startPosition, glm::vec2 endPosition) {
    const float dx = endPosition.x - startPosition.x;
    const float dy = endPosition.y - startPosition.y;
    // A move of (-50, 30) gives Left; (40, 40) is a tie and gives Up.
    if (std::abs(dx) > std::abs(dy)) return dx > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return dy > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}
