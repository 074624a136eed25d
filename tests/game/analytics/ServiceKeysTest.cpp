// Service keys: scrambled texts read back exactly, per-platform pairs read only on their phone,
// a bad key costs only its own service (one warning, the key reads empty), and a scrambler
// setting that leaves no key to draw is rejected where it is loaded.
#include "engine/core/AssetStore.h"
#include "engine/platform/AppPlatform.h"
#include "game/analytics/KeyManager.h"
#include "game/analytics/KeyScrambler.h"
#include "game/analytics/MobileKeyPairWithEnviro.h"
#include "game/analytics/UniversalKeyWithEnviro.h"
#include "tests/game/analytics/KeyAssetFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using engine::LogLevel;
using engine::RuntimePlatform;

struct TextCase {
    const char* name;
    std::string text;
};

// Each TextCase becomes one test on top of the key asset fixture, with its name as the test's
// suffix, so a failing text can be told from the test name alone.
class ScrambledTextTest : public KeyAssetTest, public testing::WithParamInterface<TextCase> {};

TEST_P(ScrambledTextTest, ReadsBackExactlyAndIsNotStoredPlain) {
    const SecureAssetString secure(GetParam().text);
    EXPECT_EQ(secure.GetValue(), GetParam().text);
    EXPECT_EQ(static_cast<std::string>(secure), GetParam().text);
    // Through the asset's stored form and back.
    engine::LoadContext context("keys.json", &Rt().Assets());
    // Starts as a default string with a key of its own. Load has to replace both the stored text
    // and the key, because a text unscrambled with another key would not read back.
    SecureAssetString loaded;
    engine::FieldCodec<SecureAssetString>::Load(engine::FieldCodec<SecureAssetString>::Dump(secure), loaded, context);
    EXPECT_EQ(loaded.GetValue(), GetParam().text);
    // An empty text has nothing to scramble, so only texts with content are required to differ
    // from their stored form.
    if (!GetParam().text.empty()) {
        EXPECT_NE(engine::FieldCodec<SecureAssetString>::Dump(secure)["savedValue"], GetParam().text);
    }
}

// The non-ASCII rows guard the step between UTF-8 and the 16-bit units that are scrambled. The
// four-byte sequence in the last row becomes two such units, and both must survive for the text to
// come back.
INSTANTIATE_TEST_SUITE_P(Texts, ScrambledTextTest,
                         testing::Values(TextCase{"Ascii", "oY_JdOvaaAkDNMADr3Pqq6er"}, TextCase{"Empty", ""},
                                         TextCase{"Accented", "Grüße aus Zürich"}, TextCase{"Cyrillic", "ключ"},
                                         TextCase{"OutsideTheBasicPlane", "key-\xF0\x9F\x94\x91-42"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyAssetTest, InstancesOfOneTextDrawDifferentKeysAndReadTheSame) {
    std::set<int32_t> keys;
    for (int i = 0; i < 20; ++i) {
        const SecureAssetString secure("same text");
        EXPECT_EQ(secure.GetValue(), "same text");
        // A drawn key lies in 0..16383: zero is allowed, 16384 is not.
        EXPECT_GE(secure.SavedKey(), 0);
        EXPECT_LT(secure.SavedKey(), 16384);
        keys.insert(secure.SavedKey());
    }
    // Draws may repeat, so the test asks only for more than one distinct key among the twenty, not
    // for twenty different ones.
    EXPECT_GT(keys.size(), 1u);
}

TEST_F(KeyAssetTest, AppendingScramblesTheWholeTextAfresh) {
    SecureAssetString secure("sdk-");
    // Holds the key of the initial text as well, so the five appends below can bring the set to at
    // most six keys.
    std::set<int32_t> keys{secure.SavedKey()};
    for (int i = 0; i < 5; ++i) {
        secure.AppendValue(std::to_string(i));
        keys.insert(secure.SavedKey());
    }
    EXPECT_EQ(secure.GetValue(), "sdk-01234");
    // If appending kept the old key and scrambled only the added digit, the set would still hold
    // the one key it started with.
    EXPECT_GT(keys.size(), 1u);
}

struct PlatformCase {
    const char* name;
    RuntimePlatform platform;
    std::string expected;     // of the pair
    std::string expectedDev;  // of the pair with environments
};

class PlatformKeyTest : public KeyAssetTest, public testing::WithParamInterface<PlatformCase> {
protected:
    // The override is static and outlives the test object. Clearing it in the destructor also
    // covers a test that failed half way, so later tests do not run on the last row's platform.
    ~PlatformKeyTest() override { engine::AppPlatform::Override(std::nullopt); }
};

TEST_P(PlatformKeyTest, PairsReadTheirPhonesValueAndNothingElsewhere) {
    // Both pairs are built before the platform is overridden. The phone rows therefore pass only
    // if the platform is looked up when Key() is called, not when the pair is made.
    MobileKeyPair pair{SecureAssetString("android-id"), SecureAssetString("ios-id")};
    // The order is production Android, production iOS, development Android, development iOS. All
    // four have the same type, so swapped arguments would compile and only the expectations below
    // would notice.
    MobileKeyPairWithEnviro enviro{SecureAssetString("prod-android"), SecureAssetString("prod-ios"),
                                   SecureAssetString("dev-android"), SecureAssetString("dev-ios")};
    engine::AppPlatform::Override(GetParam().platform);
    EXPECT_EQ(pair.Key(), GetParam().expected);
    EXPECT_EQ(enviro.Key(), GetParam().expectedDev);
    // The named reads never depend on the platform, and never read production keys.
    EXPECT_EQ(enviro.AndroidKey(), "dev-android");
    EXPECT_EQ(enviro.IOSKey(), "dev-ios");
}

INSTANTIATE_TEST_SUITE_P(Platforms, PlatformKeyTest,
                         testing::Values(PlatformCase{"Desktop", RuntimePlatform::Desktop, "", ""},
                                         PlatformCase{"Browser", RuntimePlatform::WebGL, "", ""},
                                         PlatformCase{"Android", RuntimePlatform::Android, "android-id", "dev-android"},
                                         PlatformCase{"IPhone", RuntimePlatform::IPhonePlayer, "ios-id", "dev-ios"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyAssetTest, UniversalKeyWithEnviroReadsTheDevelopmentKey) {
    // The production key comes first and the development key second. Key() has to return the
    // second one.
    const UniversalKeyWithEnviro key{SecureAssetString("production"), SecureAssetString("development")};
    EXPECT_EQ(key.Key(), "development");
}

// A bad key in the asset: the asset still loads, that key reads empty after one warning naming
// the file and the key's place, and the other keys are unharmed.
struct BadKeyCase {
    const char* name;
    // Stands in the asset as the whole value of the appLovinSDK field, so a row can break the
    // field itself or something inside it.
    engine::Json appLovinSDK;
    // A dotted path from the asset's fields down to the offending value. It goes as deep as the
    // fault can be pinned: the field, the key in it, or that key's savedValue or savedKey.
    const char* place;  // in the warning
};

class BadKeyTest : public KeyAssetTest, public testing::WithParamInterface<BadKeyCase> {};

TEST_P(BadKeyTest, CostsOnlyItsOwnServiceWithOneWarning) {
    const engine::Json bad = GetParam().appLovinSDK;
    // The bad entry is written next to two valid ones. Reading appsFlyer back afterwards shows
    // that loading did not stop at the fault.
    WriteKeyManager({{"flurry", Pair("flurry-android", "flurry-ios")}, {"appLovinSDK", bad},
                     {"appsFlyer", Universal("flyer-key")}});
    const std::shared_ptr<KeyManager> keys = KeyManager::Instance();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->AppLovinSDK().Key(), "");
    EXPECT_EQ(keys->AppsFlyer().Key(), "flyer-key");
    // Counted after the keys were read, so loading and reading together may produce one warning
    // and no more.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("KeyManagement/KeyManager.json", LogLevel::Warning));
    EXPECT_TRUE(log.Contains(GetParam().place, LogLevel::Warning)) << log.Lines().front().text;
}

// Each row breaks one thing and keeps the rest well formed, so the reported place is unambiguous.
// A 16-bit unit takes four hex digits: "12zz" has the right length but wrong digits, "12345" has
// good digits but one left over after the first unit, and "five" sits beside a valid savedValue.
INSTANTIATE_TEST_SUITE_P(
    Keys, BadKeyTest,
    testing::Values(
        BadKeyCase{"PairWhereOneKeyBelongs", {{"androidKey", {{"savedValue", ""}, {"savedKey", 1}}}}, "fields.appLovinSDK.androidKey"},
        BadKeyCase{"PlainTextInsteadOfScrambled", {{"key", "oY_JdOvaaAk"}}, "fields.appLovinSDK.key"},
        BadKeyCase{"NotAnObject", "oY_JdOvaaAk", "fields.appLovinSDK"},
        BadKeyCase{"NotHexDigits", {{"key", {{"savedValue", "12zz"}, {"savedKey", 5}}}}, "fields.appLovinSDK.key.savedValue"},
        BadKeyCase{"CutOffUnit", {{"key", {{"savedValue", "12345"}, {"savedKey", 5}}}}, "fields.appLovinSDK.key.savedValue"},
        BadKeyCase{"KeyIsNoInteger", {{"key", {{"savedValue", "1234"}, {"savedKey", "five"}}}}, "fields.appLovinSDK.key.savedKey"},
        // 0x5a5a XOR 0xd800 ^ 0 unscrambles to half a surrogate pair: no text.
        BadKeyCase{"DoesNotReadBackAsText", {{"key", {{"savedValue", "825a"}, {"savedKey", 0}}}}, "fields.appLovinSDK.key.savedValue"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScramblerCase {
    const char* name;
    int key;
    int mask;
    const char* place;
    // Only a fragment of the message, looked up with find, so the wording around it may change
    // without breaking the test.
    const char* problem;
};

class BadScramblerTest : public KeyAssetTest, public testing::WithParamInterface<ScramblerCase> {};

TEST_P(BadScramblerTest, IsRejectedWhereItIsLoaded) {
    WriteScrambler(GetParam().key, GetParam().mask);
    try {
        Rt().Assets().Load<KeyManagement::Internal::KeyScrambler>("KeyManagement/KeyScrambler.json");
        // FAIL returns from the test at once, so the read at the end is checked only after the
        // setting was rejected.
        FAIL() << "a scrambler with KEY " << GetParam().key << " and mask " << GetParam().mask << " was accepted";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.File(), "KeyManagement/KeyScrambler.json");
        EXPECT_EQ(error.Place(), GetParam().place);
        EXPECT_NE(error.Problem().find(GetParam().problem), std::string::npos) << error.Problem();
    }
    // Keys then read empty: their services stay off rather than reading garbage.
    EXPECT_EQ(SecureAssetString(std::u16string(u"\x1234"), 3).GetValue(), "");
}

// Each row spoils one setting and leaves the other usable. KEY is rejected at 1, 0 and -40, while
// 2 is accepted in the test below. The mask 70000 exceeds 65535, the largest 16-bit value.
INSTANTIATE_TEST_SUITE_P(Settings, BadScramblerTest,
                         testing::Values(ScramblerCase{"KeyOfOne", 1, 23130, "fields.KEY", "must be at least 1"},
                                         ScramblerCase{"KeyOfZero", 0, 23130, "fields.KEY", "must be at least 1"},
                                         ScramblerCase{"NegativeKey", -40, 23130, "fields.KEY", "must be at least 1"},
                                         ScramblerCase{"MaskWiderThan16Bits", 32768, 70000, "fields.mask", "16-bit"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyAssetTest, SmallestUsableKeyAlwaysDrawsZero) {
    WriteScrambler(2, 23130);
    // Restarts the runtime on the same folder before a key is drawn, so that a scrambler loaded
    // earlier cannot be the one in use.
    RestartWithAssets(assets.Path());
    const SecureAssetString secure("k");
    EXPECT_EQ(secure.SavedKey(), 0);
    // A drawn key of 0 is an ordinary key, not a sign of failure: the text still reads back.
    EXPECT_EQ(secure.GetValue(), "k");
}

}  // namespace
