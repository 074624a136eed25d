#include "engine/ui/CanvasFonts.h"

#include "engine/core/Scene.h"
#include "engine/render/Font.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Icon.h"
#include "engine/ui/IconSet.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFonts.h"

#include <map>
#include <set>
#include <vector>

namespace engine {

void CanvasFonts::Prepare(const Scene& scene) {
    // On one thread the first frame makes the glyphs it draws, and only those: the screens that
    // start hidden wait until they show.
    if (!Font::PreparesInParallel()) return;
    std::map<FontStyle, std::vector<uint32_t>> wanted;
    for (const Text* text : scene.FindObjectsOfType<Text>(true)) {
        const std::vector<uint32_t> codepoints = Utf8::Decode(text->text);
        auto& list = wanted[text->font];
        list.insert(list.end(), codepoints.begin(), codepoints.end());
    }
    for (const Icon* icon : scene.FindObjectsOfType<Icon>(true))
        if (const auto codepoint = IconSet::Find(icon->icon.name)) wanted[FontStyle::Icon].push_back(*codepoint);
    for (const auto& [style, codepoints] : wanted)
        if (Font* face = UIFonts::Get(style)) face->Prepare(codepoints);
}

void CanvasFonts::CheckUsedBy(const Scene& scene) {
    // Each face once, for its first user: a look at the file system costs a browser dearly.
    std::set<FontStyle> checked;
    const auto requireOnce = [&](FontStyle style, const GameObject& user) {
        if (checked.insert(style).second) UIFonts::Require(style, user.Path());
    };
    for (const Text* text : scene.FindObjectsOfType<Text>(true)) requireOnce(text->font, text->GetGameObject());
    for (const Icon* icon : scene.FindObjectsOfType<Icon>(true)) requireOnce(FontStyle::Icon, icon->GetGameObject());
}

}  // namespace engine
