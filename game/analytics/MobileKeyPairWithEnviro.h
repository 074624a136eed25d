#pragma once
// A per-platform key with production and development values; the game reads the development
// ones (the production keys are kept for release tooling only). Off a phone Key reads empty.
#include "game/analytics/SecureAssetString.h"
#include "game/analytics/ServiceKeyCodec.h"

struct MobileKeyPairWithEnviro {
    static constexpr bool kServiceKey = true;
    static void DeclareFields(engine::Fields<MobileKeyPairWithEnviro>& f) {
        f("prodAndroidKey", &MobileKeyPairWithEnviro::prodAndroidKey)("prodIOSKey", &MobileKeyPairWithEnviro::prodIOSKey)
         ("devAndroidKey", &MobileKeyPairWithEnviro::devAndroidKey)("devIOSKey", &MobileKeyPairWithEnviro::devIOSKey);
    }

    SecureAssetString prodAndroidKey;
    SecureAssetString prodIOSKey;
    SecureAssetString devAndroidKey;
    SecureAssetString devIOSKey;
    // The asset held something unusable here (already reported when it loaded).
    bool unreadable = false;

    std::string IOSKey() const { return devIOSKey.GetValue(); }
    std::string AndroidKey() const { return devAndroidKey.GetValue(); }
    std::string Key() const;
};
