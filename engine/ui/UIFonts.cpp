#include "engine/ui/UIFonts.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Font.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace engine {
namespace {

std::filesystem::path InAssets(const std::string& path) {
    AssetStore* assets = AssetStore::Current();
    return assets ? assets->Root() / path : std::filesystem::path(path);
}

// Loaded once per file: the atlas keeps their glyphs for the whole run.
Font* LoadOnce(const std::string& path) {
    static std::map<std::filesystem::path, std::unique_ptr<Font>> loaded;
    const std::filesystem::path file = InAssets(path);
    auto it = loaded.find(file);
    if (it == loaded.end()) it = loaded.emplace(file, Font::Load(file)).first;
    return it->second.get();
}

}  // namespace

std::string UIFonts::FileOf(FontStyle style) {
    switch (style) {
        case FontStyle::Display: return "fonts/Comfortaa-Bold.ttf";
        case FontStyle::Body: return "fonts/Quicksand-Bold.ttf";
        case FontStyle::Icon: return "fonts/MaterialIcons-Regular.ttf";
    }
    return {};
}

std::string UIFonts::FallbackFile() { return "fonts/NotoSans-Bold.ttf"; }

Font* UIFonts::Get(FontStyle style) {
    Font* font = LoadOnce(FileOf(style));
    if (!font || style == FontStyle::Icon) return font;
    // Each text face once gets the fallback for the scripts it lacks.
    static std::map<Font*, bool> withFallback;
    if (!withFallback[font]) {
        withFallback[font] = true;
        if (Font* fallback = LoadOnce(FallbackFile())) font->AddFallback(fallback);
    }
    return font;
}

namespace {
void Require(const std::string& path, const GameObject& user) {
    const std::string file = InAssets(path).string();
    const std::string why = " (needed by the text of \"" + user.Path() + "\"; scripts/make-font-subsets.sh makes the game's fonts)";
    if (!std::filesystem::exists(file)) throw ContentError(file, "", "the font is missing" + why);
    if (!LoadOnce(path)) throw ContentError(file, "", "not a TrueType font" + why);
}
}  // namespace

void UIFonts::Prepare(const Scene& scene) {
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
        if (Font* face = Get(style)) face->Prepare(codepoints);
}

void UIFonts::CheckUsedBy(const Scene& scene) {
    // Each file once, for its first user: a look at the file system costs a browser dearly.
    std::set<std::string> checked;
    const auto requireOnce = [&](const std::string& path, const GameObject& user) {
        if (checked.insert(path).second) Require(path, user);
    };
    for (const Text* text : scene.FindObjectsOfType<Text>(true)) {
        requireOnce(FileOf(text->font), text->GetGameObject());
        if (text->font != FontStyle::Icon) requireOnce(FallbackFile(), text->GetGameObject());
    }
    for (const Icon* icon : scene.FindObjectsOfType<Icon>(true)) requireOnce(FileOf(FontStyle::Icon), icon->GetGameObject());
}

}  // namespace engine
