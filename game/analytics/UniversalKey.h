#pragma once
// A key that is the same on every platform (an SDK key, a store id).
#include "game/analytics/SecureAssetString.h"
#include "game/analytics/ServiceKeyCodec.h"

struct UniversalKey {
    static constexpr bool kServiceKey = true;
    static void DeclareFields(engine::Fields<UniversalKey>& f) { f("key", &UniversalKey::key); }

    SecureAssetString key;
    // The asset held something unusable here (already reported when it loaded).
    bool unreadable = false;

    std::string Key() const { return key.GetValue(); }
};
