#pragma once
// A platform-independent key with a production and a development value; the game reads the
// development one (the production key is kept for release tooling only).
#include "game/analytics/SecureAssetString.h"
#include "game/analytics/ServiceKeyCodec.h"

struct UniversalKeyWithEnviro {
    static constexpr bool kServiceKey = true;
    static void DeclareFields(engine::Fields<UniversalKeyWithEnviro>& f) {
        f("prodKey", &UniversalKeyWithEnviro::prodKey)("developKey", &UniversalKeyWithEnviro::developKey);
    }

    SecureAssetString prodKey;
    SecureAssetString developKey;
    // The asset held something unusable here (already reported when it loaded).
    bool unreadable = false;

    std::string Key() const { return developKey.GetValue(); }
};
