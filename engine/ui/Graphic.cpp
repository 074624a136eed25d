/*
 * Works out a graphic's drawn colour; group alpha scales only the alpha channel.
 */
#include "engine/ui/Graphic.h"

namespace engine {

glm::vec4 Graphic::DrawColor(float groupAlpha) const {
    glm::vec4 c = color * stateTint_;
    c.a *= groupAlpha;
    return c;
}

}  // namespace engine
