/*
 * Draws the debugger page from the SDK state and rows last handed to SetContent. Drawing changes
 * nothing in the object, so the page is as fresh as that last call. Sizes are points of the 540 x
 * 960 layout multiplied by the close button's scale, which keeps text, rows and button in
 * proportion.
 */
#include "engine/ads/MediationDebugger.h"

#include "engine/ads/OverlayCloseButton.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextQuads.h"

namespace engine {
void MediationDebugger::SetContent(std::string sdkState, std::vector<Row> rows) {
    sdkState_ = std::move(sdkState);
    rows_ = std::move(rows);
}

void MediationDebugger::DrawOverlay(DrawList& list, glm::vec2 screen, Font* font) const {
    const float u = OverlayCloseButton::Scale(screen);
    const glm::vec2 corners[4] = {{0, 0}, {screen.x, 0}, screen, {0, screen.y}};
    const glm::vec4 shade{0.95f, 0.96f, 0.98f, 1};
    const glm::vec4 colors[4] = {shade, shade, shade, shade};
    list.AddGradientQuad(corners, colors);
    // A rim, so that the white button stands out on the light page.
    const float rim = OverlayCloseButton::Radius(screen) + 3 * u;
    list.AddRoundedBox(glm::mat3(1.0f), OverlayCloseButton::Centre(screen), {1, 0}, glm::vec2(rim), rim, glm::vec2(1.5f),
                       {0.1f, 0.1f, 0.16f, 0.35f});
    OverlayCloseButton::Draw(list, screen, true);
    // The page and the close button are drawn before this, so without a font there is still a
    // visible way out.
    if (!font) return;
    const glm::vec4 ink{0.1f, 0.1f, 0.16f, 1}, soft{0.35f, 0.36f, 0.45f, 1};
    const float left = 36 * u;
    float y = screen.y - 64 * u;
    TextQuads::Add(list, *font, TextQuads::At({left, y}), "Mediation debugger", 34 * u, TextAlignment::Left, ink);
    y -= 64 * u;
    TextQuads::Add(list, *font, TextQuads::At({left, y}), "SDK: " + sdkState_, 24 * u, TextAlignment::Left, soft);
    y -= 56 * u;
    const glm::mat3 identity(1.0f);
    // On a 540 x 960 screen the first row's text is at y 776 and its box spans 718 to 806. The
    // next row sits 104 lower, which leaves a gap of 16 between the boxes.
    for (const Row& row : rows_) {
        list.AddRoundedBox(identity, {screen.x * 0.5f, y - 14 * u}, {1, 0}, glm::vec2(screen.x * 0.5f - 24 * u, 44 * u), 14 * u,
                           glm::vec2(1.5f), {1, 1, 1, 1});
        TextQuads::Add(list, *font, TextQuads::At({left, y}), row.adUnitId + "  " + row.format, 22 * u, TextAlignment::Left, ink);
        TextQuads::Add(list, *font, TextQuads::At({left, y - 30 * u}), row.state, 22 * u, TextAlignment::Left, soft);
        y -= 104 * u;
    }
}

}  // namespace engine
