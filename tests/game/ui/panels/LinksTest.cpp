// The social buttons: the network's in-app link first, its web address a second later only when
// the game did not lose the foreground meanwhile; and the version label.
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/platform/FixedLocaleProvider.h"
#include "game/localization/LocalizationManager.h"
#include "game/ui/panels/AppVersionDisplay.h"
#include "game/ui/panels/SocialMediaButtons.h"
#include "tests/game/ui/panels/PanelsFixture.h"

#include <gmock/gmock.h>

namespace panels_test {
namespace {

using testing::ElementsAre;

// Stands in for the system browser, which this machine does not have.
class RecordingOpener : public engine::UrlOpener {
public:
    // Each address is kept in call order and reported as opened, so a case can compare the
    // complete list, including an address that must not appear. The second argument is left
    // untouched.
    bool Open(const std::string& url, std::string&) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

std::shared_ptr<StringVariable> Address(std::string value) {
    auto variable = std::make_shared<StringVariable>();
    variable->Value = std::move(value);
    return variable;
}

// The opener is set application-wide, so the destructor clears it; otherwise a later test would
// still reach this one's recorder. The member initializer of `opener` runs before the constructor
// body, so the pointer handed over is already filled.
class LinksTest : public PanelsTest {
protected:
    LinksTest() { engine::Application::SetUrlOpener(opener); }
    ~LinksTest() override { engine::Application::SetUrlOpener(nullptr); }

    // The button is built first because the second object needs its pointer. Both callbacks run
    // inside Build while their object is inactive, so the component wakes with its button and both
    // addresses in place.
    SocialMediaButtons& MakeSocial() {
        engine::Button* twitter = nullptr;
        Build("Twitter", [&](engine::GameObject& o) { twitter = o.AddComponent<engine::Button>(); });
        twitterButton = twitter;
        SocialMediaButtons* social = nullptr;
        Build("Social", [&](engine::GameObject& o) {
            social = o.AddComponent<SocialMediaButtons>();
            social->twitterButton = twitter;
            social->twitterAppUrl = Address("https://app.example.com/gatefall");
            social->twitterUrl = Address("https://web.example.com/gatefall");
        });
        return *social;
    }

    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    engine::Button* twitterButton = nullptr;
};

// `duringTheWait` runs between the two possible openings; `opened` is the whole expected list in
// order, not just its last entry.
struct LinkCase {
    const char* name;
    std::function<void(SocialMediaButtons&)> duringTheWait;
    std::vector<std::string> opened;
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class SocialLinks : public LinksTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(SocialLinks, TheWebAddressOpensOnlyWhenTheAppLinkDidNotTakeThePlayerAway) {
    SocialMediaButtons& social = MakeSocial();
    Frames(1);
    twitterButton->Press();
    // Half a second in, the web address is not due yet, so the case can still prevent it. The
    // further second brings the clock to about 1.5 s, past the one-second mark, so a missing
    // second entry means it was dropped and not merely pending.
    Seconds(0.5f);
    GetParam().duringTheWait(social);
    Seconds(1.0f);
    EXPECT_EQ(opener->opened, GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SocialLinks,
    testing::Values(LinkCase{"AppNotInstalled", [](SocialMediaButtons&) {},
                             {"https://app.example.com/gatefall", "https://web.example.com/gatefall"}},
                    LinkCase{"AppTookTheFocus", [](SocialMediaButtons& s) { s.OnApplicationFocus(false); },
                             {"https://app.example.com/gatefall"}},
                    LinkCase{"AppSentTheGameToTheBackground", [](SocialMediaButtons& s) { s.OnApplicationPause(true); },
                             {"https://app.example.com/gatefall"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct VersionCase {
    const char* name;
    const char* designed;
    const char* shown;
};
void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

class VersionLabels : public LinksTest, public testing::WithParamInterface<VersionCase> {};

TEST_P(VersionLabels, TheDesignedTextIsTheFormatOfTheVersion) {
    // Set before the label is built: no frame runs between Build and the check, so the text has to
    // be formatted by the time the object has woken.
    engine::Application::SetVersion("1.4.2");
    engine::Text* label = nullptr;
    Build("Version", [&](engine::GameObject& o) {
        label = o.AddComponent<engine::Text>();
        // The designed text goes in while the object is inactive, so it is there before the
        // display component wakes and uses it as its format.
        label->text = GetParam().designed;
        o.AddComponent<AppVersionDisplay>();
    });
    EXPECT_EQ(label->GetText(), GetParam().shown);
}

// An unclosed brace is no placeholder, so "v{" has to come through unchanged instead of failing
// the formatting.
INSTANTIATE_TEST_SUITE_P(Cases, VersionLabels,
                         testing::Values(VersionCase{"WithPlaceholder", "Version {0}", "Version 1.4.2"},
                                         VersionCase{"WithoutPlaceholder", "Gatefall", "Gatefall"},
                                         VersionCase{"BrokenPlaceholder", "v{", "v{"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A language that becomes current after the screen was made (the browser's late script fonts).
TEST_F(LinksTest, TheVersionLabelFollowsALanguageChange) {
    testing_support::TempFolder assets;
    // The key is the designed text itself, placeholder included: "Version {0}" finds "Fassung {0}"
    // in the German column, and the version is filled in after the lookup.
    assets.Write("localization/ui.tsv", "Key\tEnglish\tGerman\nVersion {0}\tVersion {0}\tFassung {0}\n");
    RestartWithAssets(assets.Path());
    // A fixed locale makes the starting language English whatever machine runs the test.
    engine::LocaleProvider::Use(std::make_shared<engine::FixedLocaleProvider>("English"));
    LocalizationManager::Reset();
    engine::Application::SetVersion("1.4.2");
    engine::Text* label = nullptr;
    Build("Version", [&](engine::GameObject& o) {
        label = o.AddComponent<engine::Text>();
        label->text = "Version {0}";
        o.AddComponent<AppVersionDisplay>();
    });
    ASSERT_EQ(label->GetText(), "Version 1.4.2");
    // Languages count from the first column after the key: 0 is English, 1 is German. No frame
    // runs before the check, so the label must follow within this call.
    LocalizationManager::SetLanguage(1);
    EXPECT_EQ(label->GetText(), "Fassung 1.4.2");
    // Switching back shows which text is looked up: "Fassung 1.4.2" is no key in the table, so a
    // label that reused its displayed text could not return to English.
    LocalizationManager::SetLanguage(0);
    EXPECT_EQ(label->GetText(), "Version 1.4.2") << "formatted from the designed key, not from the German text";
    // Language and locale provider are shared by the whole process, so both are put back for the
    // tests that follow.
    LocalizationManager::Reset();
    engine::LocaleProvider::Use(nullptr);
}

}  // namespace
}  // namespace panels_test
