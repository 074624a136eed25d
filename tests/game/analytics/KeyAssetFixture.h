#pragma once
// A runtime whose assets are a test's own folder, holding the key scrambler and whatever key
// asset the test writes. Scrambled texts are made by the game's own SecureAssetString.
#include "engine/core/Reflection.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/analytics/SecureAssetString.h"
#include "tests/support/RuntimeFixture.h"

#include <string>

class KeyAssetTest : public testing_support::RuntimeFixture {
protected:
    KeyAssetTest() {
        RegisterAnalyticsTypes();
        WriteScrambler(32768, 23130);
        RestartWithAssets(assets.Path());
    }

    void WriteScrambler(int key, int mask) const {
        assets.Write("KeyManagement/KeyScrambler.json", engine::Json{{"type", "KeyScrambler"}, {"fields", {{"KEY", key}, {"mask", mask}}}}.dump());
    }
    // The stored form of a plain text, as the key asset holds it.
    static engine::Json Scrambled(const std::string& plain) {
        return engine::FieldCodec<SecureAssetString>::Dump(SecureAssetString(plain));
    }
    static engine::Json Universal(const std::string& plain) { return {{"key", Scrambled(plain)}}; }
    static engine::Json Pair(const std::string& android, const std::string& iOS) {
        return {{"androidKey", Scrambled(android)}, {"iOSKey", Scrambled(iOS)}};
    }
    void WriteKeyManager(const engine::Json& fields) const {
        assets.Write("KeyManagement/KeyManager.json", engine::Json{{"type", "KeyManager"}, {"fields", fields}}.dump(2));
    }

    testing_support::TempFolder assets;
};
