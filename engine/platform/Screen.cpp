/*
 * Namespace-level variables hold one screen for the whole process; SetSize replaces all three and
 * the getters read them back.
 */
#include "engine/platform/Screen.h"

namespace engine {
namespace {
int width = Screen::kDefaultWidth;
int height = Screen::kDefaultHeight;
float pixelScale = 1.0f;
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }
glm::vec2 Screen::Size() { return {static_cast<float>(width), static_cast<float>(height)}; }
float Screen::PixelScale() { return pixelScale; }

// Leaving out scale puts it back to 1, even after 2.
void Screen::SetSize(int w, int h, float scale) {
    width = w;
    height = h;
    pixelScale = scale;
}

void Screen::ResetToDefault() { SetSize(kDefaultWidth, kDefaultHeight, 1.0f); }

}  // namespace engine
