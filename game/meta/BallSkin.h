#pragma once
// The look the player chose for the balls: an unlocked collectible whose template carries a
// "Look" child (its shapes at the ball's size). Every ball made while a choice holds is drawn with
// that look instead of its own shapes; its body, collider and everything else stay the ball's, so
// the levels play exactly as without it. No choice is the game's own ball; a choice that is
// locked or no longer in the collection falls back to it with one warning.
#include <string>

namespace engine {
class GameObject;
}  // namespace engine
class Collectible;

class BallSkin {
public:
    // The child of a collectible's template that is its look.
    static constexpr const char* LookName = "Look";
    // The child of a ball that wears the look.
    static constexpr const char* SkinName = "Skin";

    // The collectible in use, or none for the game's own ball.
    static Collectible* Chosen();
    static bool CanBeChosen(const Collectible& collectible);
    // Stores the choice (a collectible that cannot be chosen is refused, false).
    static bool Choose(const Collectible& collectible);
    static bool IsInUse(const Collectible& collectible);
    // Dresses a new ball in the chosen look; nothing without a choice.
    static void Dress(engine::GameObject& ball);
};
