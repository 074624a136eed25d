/*
 * Decodes UTF-8 one code point at a time: Decode and Sanitized both loop over Next, which advances
 * at least one byte per call, so the loops end on malformed input too.
 */
#include "engine/render/Utf8.h"

namespace engine {

uint32_t Utf8::Next(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    // Keeps the lead byte's payload bits. For C3 A9, 0xC3 & 0x1F is 3, and the loop makes (3 << 6)
    // | 0x29 = 0xE9.
    uint32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next >> 6) != 0x2) valid = false;
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    // Over-long forms and surrogates are not characters.
    static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the two-byte minimum 0x80, so it is rejected; 80 is then read as a
    // lead and rejected too, giving two replacements.
    if (!valid || codepoint < kMinimum[length] || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return codepoint;
}

std::vector<uint32_t> Utf8::Decode(std::string_view text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) out.push_back(Next(text, at));
    return out;
}

std::string Utf8::Sanitized(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const uint32_t c = Next(text, at);
        // A U+FFFD really present in the text consumes three bytes and is copied; a bad byte
        // consumes one.
        if (c == kReplacement && text.substr(start, at - start) != "\xEF\xBF\xBD")
            out += "\xEF\xBF\xBD";
        else
            out.append(text.substr(start, at - start));
    }
    return out;
}

}  // namespace engine
