// Finding a data asset's class without reading the whole file: the top-level text member, found
// wherever it stands among the members, and never taken from inside a nested object.
#include "engine/core/JsonText.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Runs one table of JSON texts through JsonText::TopLevelText and compares both parts of its
// answer: the text found for "type", if there is one, and whether the JSON was malformed. The rows
// vary where the member stands, what kind of value it has and where the text breaks off or goes
// wrong.
struct MemberCase {
    const char* name;
    const char* text;
    std::optional<std::string> type;
    bool malformed;
};
void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.name; }

class TopLevelMember : public testing::TestWithParam<MemberCase> {};

TEST_P(TopLevelMember, IsTheDocumentsOwnTextMember) {
    // The list holds the members at which the search ends. The text {"objects": [ broken )
    // therefore counts as well formed: the lookup gives up at "objects" before it reads the damage
    // behind it.
    const JsonText::Member found = JsonText::TopLevelText(GetParam().text, "type", {"objects", "root"});
    EXPECT_EQ(found.text, GetParam().type);
    EXPECT_EQ(found.malformed, GetParam().malformed);
}

// No text and malformed are separate answers: {"type": 3} gives no text but is sound JSON, while
// {"type": ) gives no text and is malformed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TopLevelMember,
    testing::Values(MemberCase{"First", R"({"type": "Theme", "fields": {"color": {}}})", "Theme", false},
                    MemberCase{"AfterTheFields", R"({"fields": {"type": "Inner", "list": [1, {"type": "x"}]}, "type": "IconMap"})", "IconMap", false},
                    MemberCase{"OnlyNested", R"({"fields": {"type": "Inner"}})", std::nullopt, false},
                    MemberCase{"NotAText", R"({"type": 3, "fields": {}})", std::nullopt, false},
                    MemberCase{"SceneStopsAtItsObjects", R"({"objects": [ broken )", std::nullopt, false},
                    MemberCase{"TemplateStopsAtItsRoot", R"({"root": {"type": "x"}})", std::nullopt, false},
                    MemberCase{"AList", R"([{"type": "x"}])", std::nullopt, false},
                    MemberCase{"BrokenBeforeTheType", R"({"fields": {, "type": "x"})", std::nullopt, true},
                    MemberCase{"CutOff", R"({"type": )", std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
