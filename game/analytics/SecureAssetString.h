#pragma once
// A key's text kept scrambled, so that keys do not stand as plain text in the key asset. Each
// UTF-16 unit is XORed with a per-string random value and the scrambler's 16-bit mask
// (KeyScrambler); the plain text is worked out anew on every read and never cached.
//
// In the asset a string is { "savedValue": "5a3f41c2", "savedKey": 9127 }: the scrambled units as
// four hex digits each, since a scrambled unit may be half a surrogate pair and so could not be
// written as text.
#include "engine/core/Reflection.h"

#include <cstdint>
#include <string>

class SecureAssetString {
public:
    SecureAssetString() = default;
    // Scrambles the plain text (SetValue).
    SecureAssetString(const std::string& plainText);
    SecureAssetString(std::u16string scrambled, int32_t key) : savedValue(std::move(scrambled)), savedKey(key) {}

    // Picks a new per-string key and stores the text scrambled with it.
    void SetValue(const std::string& plainText);
    // The plain text; empty when no key scrambler can be found.
    std::string GetValue() const;
    std::string ToString() const { return GetValue(); }
    // Present text followed by `text`, scrambled afresh with a new key.
    void AppendValue(const std::string& text);
    operator std::string() const { return GetValue(); }

    const std::u16string& SavedValue() const { return savedValue; }
    int32_t SavedKey() const { return savedKey; }

private:
    friend struct engine::FieldCodec<SecureAssetString>;
    std::u16string savedValue;
    int32_t savedKey = 0;
};

namespace engine {
// Malformed stored text (not hex, a cut-off unit, a unit that does not read back as text) is a
// ContentError at its place.
template <>
struct FieldCodec<SecureAssetString> : PlainCodec<SecureAssetString> {
    static void Load(const Json& v, SecureAssetString& out, LoadContext& c);
    static Json Dump(const SecureAssetString& v);
};
}  // namespace engine
