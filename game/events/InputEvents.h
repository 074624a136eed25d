/*
 * Declares the messages that report touch gestures and the back key, each type with its own
 * listeners. Values are set by the constructor and kept in const members, so every listener of one
 * event reads the same data. Holds and swipes come as a start and an end message, while a tap is a
 * single one.
 */
#pragma once
// Touch input and the back key. Positions are screen pixels, origin at the bottom left.
#include "engine/core/Enum.h"
#include "game/events/Event.h"

#include <glm/vec2.hpp>

enum class SwipeDirection { Left = 0, Right = 1, Up = 2, Down = 3 };
// Repeats the enumerators by name, so a direction added to the enum has to be added here too.
GF_ENUM_NAMES(SwipeDirection, Left, Right, Up, Down)

class TapDetected final : public Ostra::Event<TapDetected> {
public:
    explicit TapDetected(glm::vec2 position, bool isOverUI) : Position(position), IsOverUI(isOverUI) {}
    const glm::vec2 Position;
    // The pointer was over a user-interface element.
    const bool IsOverUI;
    GF_EVENT(TapDetected, GF_FIELD(Position), GF_FIELD(IsOverUI))
};

class HoldStartDetected final : public Ostra::Event<HoldStartDetected> {
public:
    explicit HoldStartDetected(glm::vec2 position, bool isOverUI) : Position(position), IsOverUI(isOverUI) {}
    const glm::vec2 Position;
    const bool IsOverUI;
    GF_EVENT(HoldStartDetected, GF_FIELD(Position), GF_FIELD(IsOverUI))
};

// Carries how long the hold lasted, so a listener needs no clock of its own and need not have
// heard HoldStartDetected.
class HoldEndDetected final : public Ostra::Event<HoldEndDetected> {
public:
    explicit HoldEndDetected(glm::vec2 position, float duration, bool isOverUI)
        : Position(position), Duration(duration), IsOverUI(isOverUI) {}
    const glm::vec2 Position;
    // Seconds.
    const float Duration;
    const bool IsOverUI;
    GF_EVENT(HoldEndDetected, GF_FIELD(Position), GF_FIELD(Duration), GF_FIELD(IsOverUI))
};

class SwipeStartDetected final : public Ostra::Event<SwipeStartDetected> {
public:
    explicit SwipeStartDetected(glm::vec2 position, bool isOverUI) : Position(position), IsOverUI(isOverUI) {}
    const glm::vec2 Position;
    const bool IsOverUI;
    GF_EVENT(SwipeStartDetected, GF_FIELD(Position), GF_FIELD(IsOverUI))
};

// Carries both ends, so the travel can be worked out from this event alone: from (100, 200) to
// (400, 220) it is (300, 20). Direction is stored as passed in, not derived from the positions.
class SwipeEndDetected final : public Ostra::Event<SwipeEndDetected> {
public:
    explicit SwipeEndDetected(SwipeDirection direction, glm::vec2 startPosition, glm::vec2 endPosition, bool isOverUI)
        : Direction(direction), StartPosition(startPosition), EndPosition(endPosition), IsOverUI(isOverUI) {}
    const SwipeDirection Direction;
    const glm::vec2 StartPosition;
    const glm::vec2 EndPosition;
    const bool IsOverUI;
    GF_EVENT(SwipeEndDetected, GF_FIELD(Direction), GF_FIELD(StartPosition), GF_FIELD(EndPosition), GF_FIELD(IsOverUI))
};

class EscapeClicked final : public Ostra::Event<EscapeClicked> {
    GF_EVENT(EscapeClicked)
};
