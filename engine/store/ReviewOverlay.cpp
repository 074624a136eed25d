/*
 * Draws the review card as a sheet, a row of five marks and two lines of text, with sizes and
 * offsets multiplied by the scale of the overlay close button. Drawing does not look at the open
 * flag, which OverlayVisible reports.
 */
#include "engine/store/ReviewOverlay.h"

#include "engine/ads/OverlayCloseButton.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextQuads.h"

namespace engine {

void ReviewOverlay::DrawOverlay(DrawList& list, glm::vec2 screen, Font* font) const {
    const float u = OverlayCloseButton::Scale(screen);
    const glm::mat3 identity(1.0f);
    const glm::vec2 card{screen.x * 0.5f, 190 * u};
    const glm::vec4 sheet{0.97f, 0.97f, 0.99f, 1}, star{1.0f, 0.76f, 0.16f, 1}, ink{0.15f, 0.15f, 0.2f, 1};
    list.AddRoundedBox(identity, card, {1, 0}, glm::vec2(250, 130) * u, 28 * u, glm::vec2(1.5f), sheet);
    for (int i = 0; i < 5; ++i) {
        // Centres lie 70 units apart around the card's middle: i = 0 gives -140, i = 2 gives 0, i
        // = 4 gives 140.
        const glm::vec2 at = card + glm::vec2(static_cast<float>(i - 2) * 70.0f, -25.0f) * u;
        list.AddRoundedBox(identity, at, {1, 0}, glm::vec2(26 * u), 26 * u, glm::vec2(1.5f), star);
    }
    if (!font) return;
    TextQuads::Add(list, *font, TextQuads::At(card + glm::vec2(0, 70) * u), "Rate this game", 30 * u, TextAlignment::Center, ink);
    TextQuads::Add(list, *font, TextQuads::At(card + glm::vec2(0, 30) * u), "Store review (stand-in)", 20 * u, TextAlignment::Center,
                    ink * glm::vec4(1, 1, 1, 0.6f));
}

}  // namespace engine
