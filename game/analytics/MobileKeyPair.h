#pragma once
// A key with one value for Android and one for iOS. Off a phone (desktop, browser) it reads
// empty, so per-platform services count as not configured there.
#include "game/analytics/SecureAssetString.h"
#include "game/analytics/ServiceKeyCodec.h"

struct MobileKeyPair {
    static constexpr bool kServiceKey = true;
    static void DeclareFields(engine::Fields<MobileKeyPair>& f) {
        f("androidKey", &MobileKeyPair::androidKey)("iOSKey", &MobileKeyPair::iOSKey);
    }

    SecureAssetString androidKey;
    SecureAssetString iOSKey;
    // The asset held something unusable here (already reported when it loaded).
    bool unreadable = false;

    std::string Key() const;
};
