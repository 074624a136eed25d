#include "game/util/MathUtils.h"

#include "engine/render/Camera.h"

#include "engine/core/PortableMath.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Quarn::Utils {

glm::vec3 MathUtils::UpdateVec3X(glm::vec3 v, float newValue) { return {newValue, v.y, v.z}; }
glm::vec3 MathUtils::UpdateVec3Y(glm::vec3 v, float newValue) { return {v.x, newValue, v.z}; }
glm::vec3 MathUtils::UpdateVec3Z(glm::vec3 v, float newValue) { return {v.x, v.y, newValue}; }
glm::vec2 MathUtils::UpdateVec2X(glm::vec2 v, float newValue) { return {newValue, v.y}; }
glm::vec2 MathUtils::UpdateVec2Y(glm::vec2 v, float newValue) { return {v.x, newValue}; }

float MathUtils::Round2dec(float input) { return RoundToDecimals(input, 100.0f); }
float MathUtils::Round6dec(float input) { return RoundToDecimals(input, 1000000.0f); }

float MathUtils::RoundToDecimals(float input, float scale) {
    // The product stays a float: 2.675f * 100 is exactly 267.5 in single precision and goes to 268.
    const float product = input * scale;
    // Only values near the float limit overflow here; they have no decimals left to round.
    if (!std::isfinite(product)) return input;
    return std::nearbyint(product) / scale;  // the default rounding mode sends halves to even
}

int32_t MathUtils::mod(int32_t x, int32_t n) {
    assert(n != 0 && "MathUtils::mod: the divisor must not be 0");
    // In 64 bits so that neither (x rem n) + n nor INT32_MIN rem −1 can overflow.
    const int64_t wide = (int64_t{x} % n + n) % n;
    return static_cast<int32_t>(wide);
}

bool MathUtils::IsAlmostEqual(float x, float y) { return std::abs(x - y) < 0.000001f; }

float MathUtils::Lerp(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a > b ? a + (b - a) * t : b + (a - b) * (1.0f - t);
}

glm::vec2 MathUtils::RotateVector2(glm::vec2 vector, float degrees) {
    const float radians = degrees * 0.017453292f;
    float sin, cos;
    engine::PortableMath::SinCos(radians, &sin, &cos);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

glm::vec3 MathUtils::RotateVector3ByZ(glm::vec3 vector, float degrees) {
    const glm::vec2 turned = RotateVector2({vector.x, vector.y}, degrees);
    return {turned.x, turned.y, vector.z};
}

glm::vec2 MathUtils::ScreenToWorldPosition(glm::vec2 screenPosition, const engine::Camera& camera) {
    const glm::vec3 world = camera.ScreenToWorldPoint({screenPosition, camera.nearClipPlane});
    return {world.x, world.y};
}

glm::vec2 MathUtils::GetRandomNormalizedVector2() {
    const float u = engine::Random::Value();
    return {std::sqrt(u), std::sqrt(1.0f - u)};
}

bool MathUtils::RandomBool() { return engine::Random::Range(0, 2) == 1; }

int32_t MathUtils::RandomSign() { return RandomBool() ? -1 : 1; }

bool MathUtils::RandomChance(float chance) { return chance > 0.0f && chance >= engine::Random::Value(); }

}  // namespace Quarn::Utils
