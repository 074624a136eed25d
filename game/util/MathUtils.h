#pragma once
// Small numeric helpers shared by the whole game: vector copies with one component replaced,
// rounding to fixed decimals, a modulo that never goes negative, a tolerant float comparison,
// rotations in the game's plane and a few random draws (all through engine::Random).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {
class Camera;
}

namespace Quarn::Utils {

class MathUtils {
public:
    MathUtils() = delete;

    static glm::vec3 UpdateVec3X(glm::vec3 v, float newValue);
    static glm::vec3 UpdateVec3Y(glm::vec3 v, float newValue);
    static glm::vec3 UpdateVec3Z(glm::vec3 v, float newValue);
    static glm::vec2 UpdateVec2X(glm::vec2 v, float newValue);
    static glm::vec2 UpdateVec2Y(glm::vec2 v, float newValue);

    // Rounded in single precision, a product exactly halfway going to the even neighbour:
    // Round2dec(0.125f) == 0.12f, Round2dec(0.375f) == 0.38f.
    static float Round2dec(float input);
    static float Round6dec(float input);

    // ((x rem n) + n) rem n: in 0 … n − 1 for n > 0, so mod(-1, 5) == 4. n must not be 0.
    static int32_t mod(int32_t x, int32_t n);

    // |x − y| < 1e-6.
    static bool IsAlmostEqual(float x, float y);

    // From a to b with t clamped to 0 … 1, computed from the larger end so that end comes out exact.
    static float Lerp(float a, float b, float t);

    // Counter-clockwise by `degrees`.
    static glm::vec2 RotateVector2(glm::vec2 vector, float degrees);
    // x and y turned as by RotateVector2; z unchanged.
    static glm::vec3 RotateVector3ByZ(glm::vec3 vector, float degrees);

    // (√u, √(1 − u)) for u uniform in 0 … 1: a unit vector in the first quadrant only.
    // x and y of the world point the camera maps a screen point to, at its near clipping plane.
    static glm::vec2 ScreenToWorldPosition(glm::vec2 screenPosition, const engine::Camera& camera);
    static glm::vec2 GetRandomNormalizedVector2();
    static bool RandomBool();
    // −1 when RandomBool() is true, else +1.
    static int32_t RandomSign();
    // True when chance > 0 and chance ≥ a uniform draw from 0 … 1 (both ends included):
    // 0 never passes, 1 always does.
    static bool RandomChance(float chance);

private:
    static float RoundToDecimals(float input, float scale);
};

}  // namespace Quarn::Utils
