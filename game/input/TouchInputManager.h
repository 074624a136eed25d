#pragma once
// Turns the primary pointer into bus events: every press is at once a tap, the start of a hold and
// the start of a swipe; a hold ends on release with its duration (real time); a swipe is reported
// once per press, as soon as the pointer is more than a tenth of the screen width from where it
// went down. Each event says whether the pointer was over the user interface.
#include "engine/core/Component.h"
#include "game/events/InputEvents.h"

#include <glm/vec2.hpp>

class TouchInputManager : public engine::Component {
    GF_TYPE(TouchInputManager, engine::Component)
public:
    // Swipe threshold, as a fraction of the screen width in pixels.
    static constexpr float SwipeDistancePercentage = 0.1f;

    void Update() override;

    void CheckForTap();
    void CheckForHold();
    void CheckForHoldStart();
    void CheckForHoldEnd();
    void CheckForSwipe();
    void CheckForSwipeStart();
    void CheckForSwipeEnd();
    void CheckForSwipeDistance();
    // Horizontal when |dx| > |dy|, otherwise (ties too) vertical.
    static SwipeDirection CalculateSwipeDirection(glm::vec2 startPosition, glm::vec2 endPosition);
    // True when an interface element is at the screen position.
    static bool IsOverUI(glm::vec2 position);

private:
    bool isHolding = false;
    float holdDuration = 0.0f;
    bool isSwiping = false;
    glm::vec2 swipeStartPosition{0.0f};
};
