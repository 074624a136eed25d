/*
 * Scrambles and unscrambles key texts and moves them to and from JSON. SetValue turns UTF-8 into
 * UTF-16 units and XORs them with a newly drawn key and the shared mask; GetValue walks the same
 * way back. Both look up the KeyScrambler asset on each use, so a value reads correctly only under
 * the mask it was written with. The codec carries the scrambled units as they are.
 */
#include "game/analytics/SecureAssetString.h"

#include "engine/core/Log.h"
#include "engine/render/Utf8.h"
#include "game/analytics/KeyScrambler.h"

#include <chrono>
#include <optional>
#include <random>

using KeyManagement::Internal::KeyScrambler;

namespace {

std::u16string ToUtf16(const std::string& text) {
    std::u16string out;
    for (uint32_t cp : engine::Utf8::Decode(text)) {
        // Code points above 0xFFFF need two units: 0x1F600 less 0x10000 is 0xF600, which gives
        // 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// The lead byte tells the length and each further byte carries six bits: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Null when the units hold half a surrogate pair: they are no text.
std::optional<std::string> ToUtf8(const std::u16string& units) {
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        const uint32_t unit = units[i];
        if (unit >= 0xD800 && unit < 0xDC00) {
            if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] >= 0xE000) return std::nullopt;
            // Undoes the split in ToUtf16: 0xD83D and 0xDE00 give 0x1F600. The ++i uses up the
            // second unit, so the loop does not meet it alone and reject it.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else if (unit >= 0xDC00 && unit < 0xE000) {
            return std::nullopt;
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

// XOR is its own inverse: the same walk scrambles and unscrambles. Only the low 16 bits of the
// key take part.
std::u16string Xor(const std::u16string& units, int32_t key, int32_t mask) {
    std::u16string out;
    out.reserve(units.size());
    // With key 9127 (0x23A7) and mask 23130 (0x5A5A), 'A' (0x0041) becomes 0x79BC, and the same
    // step turns 0x79BC back into 'A'.
    for (const char16_t unit : units) out.push_back(static_cast<char16_t>((unit ^ key ^ mask) & 0xFFFF));
    return out;
}

// Keys are drawn apart from the game's own seeded generator, so that a headless run repeats.
int32_t DrawKey(int32_t bound) {
    static std::mt19937 generator(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Both ends are inclusive, hence bound - 1: KEY 32768 gives 0 to 16383. The bound must be at
    // least 1, which KeyScrambler::Validate demands.
    return std::uniform_int_distribution<int32_t>(0, bound - 1)(generator);
}

std::shared_ptr<KeyScrambler> Scrambler() {
    std::shared_ptr<KeyScrambler> scrambler = KeyScrambler::Instance();
    if (!scrambler) engine::Log::Warning("[KeyManager] no key scrambler among the game's assets (KeyManagement/KeyScrambler.json); keys read empty");
    return scrambler;
}

}  // namespace

SecureAssetString::SecureAssetString(const std::string& plainText) { SetValue(plainText); }

void SecureAssetString::SetValue(const std::string& plainText) {
    const auto scrambler = Scrambler();
    // Without a scrambler the value is emptied rather than kept as plain text.
    if (!scrambler) {
        *this = {};
        return;
    }
    savedKey = DrawKey(scrambler->KeyBound());
    savedValue = Xor(ToUtf16(plainText), savedKey, scrambler->mask);
}

std::string SecureAssetString::GetValue() const {
    // Tested before the lookup, so an unset key causes no warning about a missing scrambler.
    if (savedValue.empty()) return "";
    const auto scrambler = Scrambler();
    if (!scrambler) return "";
    return ToUtf8(Xor(savedValue, savedKey, scrambler->mask)).value_or("");
}

// The old text is read in full before SetValue replaces the key it depends on.
void SecureAssetString::AppendValue(const std::string& text) { SetValue(GetValue() + text); }

namespace engine {

void FieldCodec<SecureAssetString>::Load(const Json& v, SecureAssetString& out, LoadContext& c) {
    if (!v.is_object() || !v.contains("savedValue") || !v.contains("savedKey"))
        c.Fail("expected a scrambled text {\"savedValue\": \"<hex>\", \"savedKey\": <integer>}, found " + v.dump());
    int32_t key = 0;
    {
        // The inner block ends this place before the one for savedValue begins, so an error names
        // the right field.
        LoadPlace place(c, "savedKey");
        FieldCodec<int32_t>::Load(v["savedKey"], key, c);
    }
    LoadPlace place(c, "savedValue");
    const Json& text = v["savedValue"];
    if (!text.is_string()) detail::WrongKind(c, "a text of hex digits", text);
    const std::string hex = text.get<std::string>();
    if (hex.size() % 4 != 0) c.Fail("has " + std::to_string(hex.size()) + " hex digits; each scrambled unit takes 4");
    std::u16string units;
    for (size_t i = 0; i < hex.size(); i += 4) {
        size_t used = 0;
        unsigned long unit = 0;
        try {
            unit = std::stoul(hex.substr(i, 4), &used, 16);
        } catch (const std::exception&) {
            used = 0;
        }
        // std::stoul stops at the first character that is no hex digit, so "12g4" leaves used at
        // 2; when it finds no number it throws, and used is set to 0.
        if (used != 4) c.Fail("\"" + hex.substr(i, 4) + "\" at digit " + std::to_string(i) + " is not four hex digits");
        units.push_back(static_cast<char16_t>(unit));
    }
    // Skipped when no scrambler is found. Otherwise the units are unscrambled only as a test, and
    // the result is thrown away.
    if (const auto scrambler = KeyScrambler::Instance(); scrambler && !ToUtf8(Xor(units, key, scrambler->mask)))
        c.Fail("does not read back as text: it was scrambled with another key or mask");
    out = SecureAssetString(std::move(units), key);
}

Json FieldCodec<SecureAssetString>::Dump(const SecureAssetString& v) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    // The highest four bits go first and zeros are kept, so 0x00e9 is written "00e9" and Load can
    // cut the text every four digits.
    for (const char16_t unit : v.SavedValue())
        for (int shift = 12; shift >= 0; shift -= 4) hex.push_back(kDigits[(unit >> shift) & 0xF]);
    return Json{{"savedValue", hex}, {"savedKey", v.SavedKey()}};
}

}  // namespace engine
