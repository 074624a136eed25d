// Opening addresses: only https: and mailto: reach the system's opener; a refused address or an
// opener that fails (no browser, a headless run) is one warning and nothing else. The observer
// hears only what was opened; the store page suits the platform; query text is escaped.
#include "engine/platform/AppPlatform.h"
#include "engine/platform/Application.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for the system browser and mail program, which this machine does not have.
class RecordingOpener : public engine::UrlOpener {
public:
    explicit RecordingOpener(bool works) : works_(works) {}
    // The address is recorded before works_ is looked at, so a failed open still shows up in
    // opened. The reason is written only on failure, and "no browser" is the text the
    // failing-opener test later looks for in the warning.
    bool Open(const std::string& url, std::string& why) override {
        opened.push_back(url);
        if (!works_) why = "no browser";
        return works_;
    }
    std::vector<std::string> opened;

private:
    bool works_;
};

class ApplicationTest : public testing::Test {
protected:
    // Application holds the opener in static state shared by every test in the program. Clearing
    // it in the destructor also covers a test that left early through an ASSERT, and the test
    // without an opener depends on it when it runs after another.
    ~ApplicationTest() override { engine::Application::SetUrlOpener(nullptr); }
    testing_support::LogCapture log;
};

struct UrlCase {
    const char* name;
    const char* url;
    // Expected both as OpenURL's return value and as whether the address reaches the opener at
    // all.
    bool opened;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name; otherwise it
// would dump the struct's raw bytes, which here are pointers.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.name; }

class Addresses : public ApplicationTest, public testing::WithParamInterface<UrlCase> {};

TEST_P(Addresses, OnlyHttpsAndMailtoAreHandedToTheSystem) {
    // This opener always succeeds, so a false result can only come from the check of the address
    // itself.
    auto opener = std::make_shared<RecordingOpener>(true);
    engine::Application::SetUrlOpener(opener);
    EXPECT_EQ(engine::Application::OpenURL(GetParam().url), GetParam().opened);
    EXPECT_EQ(opener->opened.size(), GetParam().opened ? 1u : 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), GetParam().opened ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Addresses,
    testing::Values(UrlCase{"Https", "https://gatefall.example.com/privacy", true},
                    UrlCase{"HttpsInCapitals", "HTTPS://gatefall.example.com/terms", true},
                    UrlCase{"Mailto", "mailto:support@gatefall.example.com", true},
                    UrlCase{"PlainHttp", "http://gatefall.example.com/privacy", false},
                    UrlCase{"File", "file:///etc/passwd", false},
                    UrlCase{"AppScheme", "twitter://user?screen_name=gatefall", false},
                    UrlCase{"SchemeAlone", "https:", false},
                    UrlCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplicationTest, AFailingOpenerIsOneWarningAndTheGameGoesOn) {
    auto opener = std::make_shared<RecordingOpener>(false);
    engine::Application::SetUrlOpener(opener);
    // The address is an allowed one, so the false comes from the opener, and its reason has to
    // travel into the warning.
    EXPECT_FALSE(engine::Application::OpenURL("https://gatefall.example.com/privacy"));
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("no browser", engine::LogLevel::Warning));
}

TEST_F(ApplicationTest, WithoutAnOpenerNothingIsOpenedAndOneLineSaysSo) {
    EXPECT_FALSE(engine::Application::OpenURL("https://gatefall.example.com/privacy"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(ApplicationTest, TheObserverHearsEveryAddressOpenedAndNoRefusedOne) {
    std::vector<std::string> heard;
    // The observer holds a reference to the local heard, and the fixture's destructor resets only
    // the opener, so the test must remove the observer itself before it returns.
    engine::Application::SetOpenObserver([&](const std::string& url) { heard.push_back(url); });
    engine::Application::SetUrlOpener(std::make_shared<RecordingOpener>(true));
    engine::Application::OpenURL("https://gatefall.example.com/privacy");
    engine::Application::OpenURL("http://gatefall.example.com/privacy");
    // The mailto address is allowed, but this opener fails, so the observer must stay silent: of
    // three calls, only the first is heard.
    engine::Application::SetUrlOpener(std::make_shared<RecordingOpener>(false));
    engine::Application::OpenURL("mailto:support@gatefall.example.com");
    engine::Application::SetOpenObserver({});
    EXPECT_THAT(heard, testing::ElementsAre("https://gatefall.example.com/privacy"));
}

TEST_F(ApplicationTest, TheStorePageIsTheStoreAppsAddressOnAndroidAndItsHttpsFormElsewhere) {
    // The expected addresses are built from the identifier in use, so the test holds whatever that
    // identifier is.
    const std::string id = engine::Application::PackageIdentifier();
    for (const auto platform : {engine::RuntimePlatform::Desktop, engine::RuntimePlatform::WebGL, engine::RuntimePlatform::IPhonePlayer}) {
        engine::AppPlatform::Override(platform);
        const std::string url = engine::Application::StorePageUrl();
        EXPECT_EQ(url, "https://play.google.com/store/apps/details?id=" + id) << static_cast<int>(platform);
        EXPECT_TRUE(engine::Application::IsOpenable(url));
    }
    engine::AppPlatform::Override(engine::RuntimePlatform::Android);
    EXPECT_EQ(engine::Application::StorePageUrl(), "market://details?id=" + id);
    // The override outlives the test unless it is lifted. The checks above are EXPECTs, which do
    // not return on failure, so this line is still reached.
    engine::AppPlatform::Override(std::nullopt);
}

struct EscapeCase {
    const char* name;
    const char* text;
    const char* escaped;
};
void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class QueryEscaping : public ApplicationTest, public testing::WithParamInterface<EscapeCase> {};

TEST_P(QueryEscaping, KeepsUnreservedCharactersAndEscapesTheRest) {
    EXPECT_EQ(engine::Application::EscapeQueryText(GetParam().text), GetParam().escaped);
}

// A space becomes "+", so a real plus has to become "%2B" to stay distinct, and "%" itself becomes
// "%25". Escaping works on bytes, not characters: the two bytes C3 A9 of one accented letter give
// "%C3%A9".
INSTANTIATE_TEST_SUITE_P(
    Cases, QueryEscaping,
    testing::Values(EscapeCase{"Unreserved", "Az09-_.*", "Az09-_.*"}, EscapeCase{"SpaceIsPlus", "Gatefall Feedback", "Gatefall+Feedback"},
                    EscapeCase{"Reserved", "a&b=c?d/e+f%", "a%26b%3Dc%3Fd%2Fe%2Bf%25"},
                    EscapeCase{"Utf8BytesInUpperHex", "\xC3\xA9", "%C3%A9"}, EscapeCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
