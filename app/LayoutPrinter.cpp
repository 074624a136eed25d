/*
 * Lays a text out with the game's own font and layout code and prints the result as one line of
 * JSON. The play session calls it after each frame until it returns true, which ends the run.
 */
#include "app/LayoutPrinter.h"

#include "engine/render/TextShaper.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIFonts.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iostream>

namespace gatefall {
namespace {

constexpr float kSize = 100;

// Works in double so that the JSON shows short numbers: 3.14159 becomes 314.159, then 314, then
// 3.14.
double Hundredths(float value) { return std::round(static_cast<double>(value) * 100) / 100; }

}  // namespace

bool LayoutPrinter::PrintWhenSettled(const std::string& text) {
    engine::Font* face = engine::UIFonts::Get(engine::FontStyle::Body);
    // Laid out before the test below, because laying out is what asks for the shaping. Without a
    // face the layout has no lines.
    const engine::TextLayout::Result layout =
        face ? engine::TextLayout::Wrap(*face, text, kSize, 1, -1, false) : engine::TextLayout::Result{};
    if (!engine::TextShaper::Settled()) return false;
    nlohmann::json lines = nlohmann::json::array();
    for (const engine::TextLayout::Line& line : layout.lines) {
        nlohmann::json glyphs = nlohmann::json::array();
        for (const engine::TextLayout::PlacedGlyph& placed : line.glyphs) {
            const float scale = kSize * placed.scale;
            glyphs.push_back({Hundredths(placed.x), Hundredths(placed.glyph->advance * scale), Hundredths(placed.glyph->size.x * scale),
                              Hundredths(placed.glyph->size.y * scale)});
        }
        lines.push_back({{"rightToLeft", line.rightToLeft}, {"glyphs", std::move(glyphs)}});
    }
    std::cout << nlohmann::json{{"layout", std::move(lines)}}.dump() << std::endl;
    return true;
}

}  // namespace gatefall
