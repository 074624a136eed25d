#include "engine/ui/UIFonts.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/LateFiles.h"
#include "engine/render/Font.h"
#include "engine/render/TextShaper.h"
#include "engine/render/Utf8.h"
#include "engine/ui/FontSet.h"

#include <algorithm>
#include <exception>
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

// The game's font set: the one FontSet of the current asset store, wherever the game keeps it.
// Null unless there is exactly one, readable (the error is reported where a label needs it).
const FontSet* CurrentSet() {
    AssetStore* assets = AssetStore::Current();
    if (!assets) return nullptr;
    // The toolkit's own asset: known before any registration a caller makes.
    TypeRegistry::Add<FontSet>();
    return assets->FindOnly<FontSet>();
}

}  // namespace

const FontFace* UIFonts::FaceOf(FontStyle style) {
    const FontSet* set = CurrentSet();
    if (!set) return nullptr;
    const FontFace* face = set->Find(style);
    static std::set<FontStyle> reported;
    if (!face && reported.insert(style).second)
        Log::Error("[UIFonts] {} names no {} face; its labels are not drawn", set->AssetPath(), EnumName(style));
    return face;
}

namespace {

// A face's chain as far as its files are there: its fallbacks, then the script fallbacks that have
// come. A script font that is neither there nor coming is said once.
std::vector<Font*> ChainOf(const FontFace& face) {
    std::vector<Font*> chain;
    for (const std::string& file : face.fallbacks)
        if (Font* fallback = LoadOnce(file)) chain.push_back(fallback);
    static std::set<std::string> reported;
    for (const std::string& file : face.scriptFallbacks) {
        if (!std::filesystem::exists(InAssets(file))) {
            if (!LateFiles::IsComing(file) && reported.insert(InAssets(file).string()).second)
                Log::Warning("[UIFonts] {} is not there: the {} face draws the characters only it has as boxes", file,
                             EnumName(face.style));
            continue;
        }
        if (Font* fallback = LoadOnce(file)) chain.push_back(fallback);
    }
    return chain;
}

// The fonts asked for that have not come, and until when labels wait for them: for the fonts of
// the current asset folder (a test's, or the game's).
struct FontWait {
    std::filesystem::path root;
    std::set<std::string> coming;
    double until = 0;
    bool reported = false;
};
FontWait& Wait() {
    static FontWait wait;
    // Every label asks each frame: only a wait under way looks at the folder.
    if (!wait.coming.empty() && wait.root != InAssets("")) wait = FontWait{};
    return wait;
}

// The faces' own fonts that have their chains.
std::set<Font*>& Chained() {
    static std::set<Font*> chained;
    return chained;
}

// A script font on its way joins the chain of every face that has been chained when it comes,
// before anyone else who waits for it hears of it (a language that needs it), so that they find
// every face able to draw it.
void JoinWhenItComes(const std::string& file) {
    static std::set<std::filesystem::path> watched;
    if (!LateFiles::IsComing(file) || !watched.insert(InAssets(file)).second) return;
    LateFiles::WhenHere(file, [file] {
        Wait().coming.erase(file);
        const FontSet* set = CurrentSet();
        if (!set) return;
        for (const FontFace& face : set->faces)
            if (Font* font = LoadOnce(face.file); font && Chained().count(font)) font->SetFallbacks(ChainOf(face));
    });
}

}  // namespace

Font* UIFonts::Get(FontStyle style) {
    const FontFace* face = FaceOf(style);
    if (!face) return nullptr;
    Font* font = LoadOnce(face->file);
    // Each face once gets its chain, in the set's order, and again as each script font comes.
    if (font && Chained().insert(font).second) {
        font->SetFallbacks(ChainOf(*face));
        for (const std::string& file : face->scriptFallbacks) JoinWhenItComes(file);
    }
    return font;
}

namespace {

// The code points each coming font has (kLateFontCharacters), read once for each asset folder;
// a font it does not name is absent.
const std::vector<std::pair<uint32_t, uint32_t>>* CharactersOf(const std::string& file) {
    static std::filesystem::path root;
    static std::map<std::string, std::vector<std::pair<uint32_t, uint32_t>>> fonts;
    static bool read = false;
    if (!read || root != InAssets("")) {
        read = true;
        root = InAssets("");
        fonts.clear();
        AssetStore* assets = AssetStore::Current();
        if (assets && assets->Exists(UIFonts::kLateFontCharacters)) {
            try {
                const Json json = assets->ReadJson(UIFonts::kLateFontCharacters);
                for (const auto& [font, ranges] : json.items())
                    for (const Json& range : ranges) fonts[font].emplace_back(range.at(0).get<uint32_t>(), range.at(1).get<uint32_t>());
            } catch (const std::exception& error) {
                // Without it every coming font is fetched: more to download, nothing missing.
                Log::Warning("[UIFonts] {}: {}; every script font on its way is fetched", UIFonts::kLateFontCharacters, error.what());
                fonts.clear();
            }
        }
    }
    const auto it = fonts.find(file);
    return it == fonts.end() ? nullptr : &it->second;
}

// Whether the coming font may draw some of `needed`; what it draws is taken off the list, so that
// a font later in the chain is asked only for what the earlier ones lack (a Japanese font that
// has Cyrillic too is not fetched for Russian).
bool TakeWhatItDraws(const std::string& file, std::vector<uint32_t>& needed) {
    const auto* ranges = CharactersOf(file);
    if (!ranges) return !needed.empty();
    const size_t before = needed.size();
    std::erase_if(needed, [&](uint32_t c) {
        return std::any_of(ranges->begin(), ranges->end(), [c](const auto& r) { return c >= r.first && c <= r.second; });
    });
    return needed.size() < before;
}

}  // namespace

std::vector<std::string> UIFonts::FetchComing(FontStyle style, std::string_view text) {
    std::vector<std::string> coming;
    const FontFace* face = FaceOf(style);
    if (!face || !Get(style)) return coming;
    std::vector<uint32_t> needed = Missing(style, text);
    FontWait& wait = Wait();
    for (const std::string& file : face->scriptFallbacks) {
        if (!LateFiles::IsComing(file) || !TakeWhatItDraws(file, needed)) continue;
        LateFiles::Fetch(file);
        coming.push_back(file);
        if (wait.coming.empty()) wait = FontWait{InAssets(""), {}, Time::RealtimeSinceStartup() + kWaitSeconds, false};
        wait.coming.insert(file);
    }
    if (!coming.empty()) TextShaper::Prepare(text);
    return coming;
}

bool UIFonts::Waiting() {
    FontWait& wait = Wait();
    const bool early = Time::RealtimeSinceStartup() < wait.until;
    // A wait for fonts also holds, until its deadline, for the shaping they were asked with.
    if (wait.coming.empty()) return early && !TextShaper::Settled();
    if (early) return true;
    if (!wait.reported) {
        wait.reported = true;
        std::string files;
        for (const std::string& file : wait.coming) files += (files.empty() ? "" : ", ") + file;
        Log::Warning("[UIFonts] {} not here within {} s: the labels show what the fonts there draw until it comes", files,
                     kWaitSeconds);
    }
    return false;
}

std::vector<uint32_t> UIFonts::Missing(FontStyle style, std::string_view text) {
    std::vector<uint32_t> missing;
    Font* font = Get(style);
    if (!font) return missing;
    for (size_t at = 0; at < text.size();) {
        const uint32_t c = Utf8::Next(text, at);
        if (c == '\n' || font->FontFor(c)) continue;
        if (std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
    }
    return missing;
}

void UIFonts::Require(FontStyle style, const std::string& user) {
    const std::string why = " (needed by the text of \"" + user + "\"; scripts/make-font-subsets.sh makes the game's fonts)";
    AssetStore* assets = AssetStore::Current();
    if (!assets) return;
    const FontSet* set = CurrentSet();
    if (!set) throw ContentError(assets->Root().string(), "", "the assets hold no single readable FontSet" + why);
    const FontFace* face = set->Find(style);
    if (!face) throw ContentError(set->AssetPath(), "fields.faces", "names no " + std::string(EnumName(style)) + " face" + why);
    std::vector<std::string> chain{face->file};
    chain.insert(chain.end(), face->fallbacks.begin(), face->fallbacks.end());
    for (const std::string& path : chain) {
        const std::string file = InAssets(path).string();
        if (!std::filesystem::exists(file)) throw ContentError(file, "", "the font is missing" + why);
        if (!LoadOnce(path)) throw ContentError(file, "", "not a TrueType font" + why);
    }
}

}  // namespace engine
