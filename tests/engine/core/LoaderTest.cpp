// Scenes, templates and data assets from JSON: fields, references by path, template instances,
// Instantiate with remapped references, and the messages for bad files.
#include "engine/core/AssetStore.h"
#include "engine/core/References.h"
#include "engine/core/Runtime.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Loads scenes, templates and data assets from JSON files written to a temporary folder and
// compares the resulting objects, or the error text, with what the JSON asked for. Tuning, Widget
// and FancyWidget are sample types whose DeclareFields ties JSON keys to members, and they must be
// registered before a file that uses them is loaded. LoadError is the path most scene tests take:
// it writes the text, loads it and hands back the message. The parameterised tests at the end run
// that path over a table of bad files and check that no object is left behind.
enum class Kind { Plain = 0, Fancy = 1 };
// These are the spellings a JSON field of this type accepts, and the ones an error lists:
// "expected one of Plain, Fancy".
GF_ENUM_NAMES(Kind, Plain, Fancy)

struct Span {
    float min = 0, max = 1;
    // A plain struct can be a field's value too, here as the elements of a list in Tuning. Each
    // call names a key and the member it fills, and returns something that takes the next pair.
    static void DeclareFields(Fields<Span>& f) { f("min", &Span::min)("max", &Span::max); }
};

class Tuning : public DataAsset {
    GF_TYPE(Tuning, DataAsset)
public:
    int32_t count = 0;
    std::vector<Span> spans;
    static void DeclareFields(Fields<Tuning>& f) { f("count", &Tuning::count)("spans", &Tuning::spans); }
    void Validate(LoadContext& context) const override {
        if (count < 0) {
            // The place has to be entered before Fail, because it becomes part of the message: for
            // a count of -1 the text reads "neg.json: fields.count: must be 0 or more".
            LoadPlace place(context, "fields.count");
            context.Fail("must be 0 or more");
        }
    }
};

class Widget : public Component {
    GF_TYPE(Widget, Component)
public:
    int32_t size = 1;
    float speed = 0;
    std::string label;
    Kind kind = Kind::Plain;
    glm::vec3 offset{0};
    // The three Ref fields are written in JSON as object paths such as "Level/Gate". For a
    // component type, the object at that path must also hold such a component, or loading fails
    // with "has no Widget".
    Ref<GameObject> target;
    Ref<Widget> buddy;
    Ref<Transform> anchor;
    // Written in JSON as the path of an asset file. Ownership is shared, since loading the same
    // path again gives the same object.
    std::shared_ptr<Tuning> tuning;
    TemplateRef spawn;
    static void DeclareFields(Fields<Widget>& f) {
        f("size", &Widget::size)("speed", &Widget::speed)("label", &Widget::label)("kind", &Widget::kind)
         ("offset", &Widget::offset)("target", &Widget::target)("buddy", &Widget::buddy)("anchor", &Widget::anchor)
         ("tuning", &Widget::tuning)("spawn", &Widget::spawn);
    }
};

class FancyWidget : public Widget {
    GF_TYPE(FancyWidget, Widget)
public:
    bool shiny = false;
    // Declares just what it adds. The scene test sets size, speed and the rest on a FancyWidget
    // too, so the fields of the base class named in GF_TYPE count as well.
    static void DeclareFields(Fields<FancyWidget>& f) { f("shiny", &FancyWidget::shiny); }
};

// The files exist before the runtime that reads them.
struct FixtureFiles {
    testing_support::TempFolder files;
};

// The order of the bases matters: they are constructed as listed and destroyed in reverse. The
// folder therefore exists when its path goes to RuntimeFixture and outlives the runtime. As a
// member of this class it would be built after the runtime that needs it.
class LoaderTest : public FixtureFiles, public testing_support::RuntimeFixture {
protected:
    LoaderTest() : RuntimeFixture(files.Path()) {
        // Loading finds classes by the name in "type", so an unregistered class would give
        // "unknown component type" even for a correct file.
        TypeRegistry::Add<Tuning>();
        TypeRegistry::Add<Widget>();
        TypeRegistry::Add<FancyWidget>();
        files.Write("tuning.json", R"({"type": "Tuning", "fields": {"count": 3, "spans": [{"min": 1, "max": 2}]}})");
        // This file and the next fail at different stages. The first is good JSON and is turned
        // down by Tuning::Validate; the second holds a number no double can take, so the parser
        // itself stops and reports a line and column.
        files.Write("neg.json", R"({"type": "Tuning", "fields": {"count": -1}})");
        files.Write("huge.json", R"({"type": "Tuning", "fields": {"count": 1e400}})");
        files.Write("untemplated.json", R"({"root": {"name": "Gate", "template": null}})");
        // References inside a template start at its own root, so "Ball/Core" names the child
        // below. Core's Widget has to exist for buddy to be resolved.
        files.Write("ball.json", R"({"root": {"name": "Ball", "tag": "Ball",
            "components": [{"type": "Widget", "fields": {"size": 7, "target": "Ball/Core", "buddy": "Ball/Core"}}],
            "children": [{"name": "Core", "position": [0, 1], "components": [{"type": "Widget"}]}]}})");
    }
    // Loads `text` as a scene and returns the message of the error, or "" when it loaded.
    std::string LoadError(const std::string& text) {
        files.Write("scene.json", text);
        try {
            // Catches content errors alone; another kind of exception passes through and fails the
            // test. Each call overwrites the same scene.json, which is why the expected messages
            // begin with that name.
            Rt().LoadScene("scene.json");
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(LoaderTest, SceneWithFieldsReferencesAssetsAndTemplateInstances) {
    ASSERT_EQ(LoadError(R"({"objects": [
        {"name": "Level", "rotation": 90, "children": [
            {"name": "Gate", "position": [1, 2, 3], "components": [{"type": "FancyWidget", "fields": {
                "size": 4, "speed": 2.5, "label": "+ 3", "kind": "Fancy", "offset": [1, 0, 0], "shiny": true,
                "target": "Level", "buddy": "Level/Gate", "anchor": "Level", "tuning": "tuning.json", "spawn": "ball.json"}}]},
            {"name": "Extra", "template": "ball.json", "position": [5, 0],
             "components": [{"type": "Widget", "fields": {"size": 9}}]}
        ]}]})"), "");
    GameObject* gate = ActiveScene().Find("Level/Gate");
    ASSERT_TRUE(gate);
    auto* w = gate->GetComponent<FancyWidget>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->size, 4);
    EXPECT_FLOAT_EQ(w->speed, 2.5f);
    EXPECT_EQ(w->label, "+ 3");
    EXPECT_EQ(w->kind, Kind::Fancy);
    EXPECT_TRUE(w->shiny);
    EXPECT_EQ(w->target.Get(), ActiveScene().Find("Level"));
    // The path names the widget's own object. The reference is declared as Ref<Widget> and is met
    // by the FancyWidget there, so a derived component will do.
    EXPECT_EQ(w->buddy.Get(), w);
    EXPECT_EQ(w->anchor.Get(), &ActiveScene().Find("Level")->GetTransform());
    ASSERT_TRUE(w->tuning);
    EXPECT_EQ(w->tuning->count, 3);
    EXPECT_FLOAT_EQ(w->tuning->spans.at(0).max, 2.0f);
    // Compares pointers, not contents: a second load must hand back the very object the field
    // holds.
    EXPECT_EQ(w->tuning, Rt().Assets().Load<Tuning>("tuning.json")) << "an asset loads once";
    ASSERT_TRUE(w->spawn);
    // Level is turned by 90 degrees, so the gate's local (1, 2) lies at world (-2, 1).
    EXPECT_NEAR(gate->GetTransform().Position().x, -2.0f, 1e-5);
    EXPECT_NEAR(gate->GetTransform().Position().y, 1.0f, 1e-5);

    GameObject* extra = ActiveScene().Find("Level/Extra");
    ASSERT_TRUE(extra);
    // The instance gives a name but no tag, so the name is its own and the tag comes from the
    // template.
    EXPECT_EQ(extra->Tag(), "Ball");
    EXPECT_EQ(extra->GetComponents<Widget>().size(), 1u) << "listed component overrides the instance's own";
    EXPECT_EQ(extra->GetComponent<Widget>()->size, 9);
    // Only size was listed in the override, so target keeps the template's value. It points to the
    // Core under this instance, although the template file spells the path "Ball/Core".
    EXPECT_EQ(extra->GetComponent<Widget>()->target.Get(), ActiveScene().Find("Level/Extra/Core"));
}

class Palette : public DataAsset {
    GF_TYPE(Palette, DataAsset)
public:
    // Having no fields still calls for the function. The files of this class then need no "fields"
    // key.
    static void DeclareFields(Fields<Palette>&) {}
};

// Every asset of a class wherever it lies, past the scenes, templates and broken files among them,
// whichever class was asked for first.
TEST_F(LoaderTest, LoadAllFindsEachClassesAssetsInPathOrder) {
    // Registered in this test alone, as the other tests load no palettes.
    TypeRegistry::Add<Palette>();
    files.Write("colours/dark.json", R"({"type": "Palette"})");
    files.Write("colours/light.json", R"({"type": "Palette"})");
    files.Write("more/tuning.json", R"({"type": "Tuning", "fields": {"count": 5}})");
    // Cut off in the middle, so it cannot be parsed. A scan over the folder has to get past it
    // without an error.
    files.Write("broken.json", R"({"type": )");
    files.Write("level.json", R"({"objects": []})");
    // Reduces a list of assets to their paths, so that both the choice and the order can be
    // compared at once.
    const auto paths = [](const auto& assets) {
        std::vector<std::string> out;
        for (const auto& asset : assets) out.push_back(asset->AssetPath());
        return out;
    };
    EXPECT_THAT(Rt().Assets().List("", ".json"), testing::Contains("colours/dark.json"));
    EXPECT_THAT(Rt().Assets().List("colours", ".json"), testing::ElementsAre("colours/dark.json", "colours/light.json"));
    EXPECT_THAT(paths(Rt().Assets().LoadAll<Tuning>()), testing::ElementsAre("more/tuning.json", "tuning.json"))
        << "the tunings that fail their checks are left out";
    EXPECT_THAT(paths(Rt().Assets().LoadAll<Palette>()), testing::ElementsAre("colours/dark.json", "colours/light.json"));
    // Asked again after the palettes, to show that the answer does not depend on which class came
    // first.
    EXPECT_THAT(paths(Rt().Assets().LoadAll<Tuning>()), testing::ElementsAre("more/tuning.json", "tuning.json"));
    // Asking for the base class gives the assets of both derived classes in one list, sorted by
    // path across the classes and not grouped by them.
    EXPECT_THAT(paths(Rt().Assets().LoadAll<DataAsset>()),
                testing::ElementsAre("colours/dark.json", "colours/light.json", "more/tuning.json", "tuning.json"));
}

TEST_F(LoaderTest, InstanceChangesTheTemplatesOwnChildrenByNameAndAddsOthers) {
    ASSERT_EQ(LoadError(R"({"objects": [
        {"name": "Narrow", "template": "ball.json", "children": [
            {"name": "Core", "position": [2, 0], "components": [{"type": "Widget", "fields": {"size": 5}}]},
            {"name": "Shell", "components": [{"type": "Widget"}]}
        ]}]})"), "");
    GameObject* narrow = ActiveScene().Find("Narrow");
    ASSERT_TRUE(narrow);
    // A listed child whose name matches one of the template's changes that child; another name
    // adds a child. Matching Core by name is what keeps the count at 2 and not 3.
    EXPECT_EQ(narrow->GetTransform().Children().size(), 2u) << "Core changed, Shell added";
    GameObject* core = ActiveScene().Find("Narrow/Core");
    ASSERT_TRUE(core);
    EXPECT_EQ(core->GetComponents<Widget>().size(), 1u);
    EXPECT_EQ(core->GetComponent<Widget>()->size, 5);
    EXPECT_FLOAT_EQ(core->GetTransform().LocalPosition().x, 2.0f);
    // Core was altered in place. Had it been replaced by a new object, the root's reference would
    // not lead to the object found by path.
    EXPECT_EQ(narrow->GetComponent<Widget>()->target.Get(), core) << "the template's own references still hold";
    EXPECT_TRUE(ActiveScene().Find("Narrow/Shell"));

    // Children listed in an instance go through the same key check, and the place in the message
    // counts within the scene file, not within the template.
    EXPECT_EQ(LoadError(R"({"objects": [{"name": "N", "template": "ball.json", "children": [{"name": "Core", "colour": 1}]}]})"),
              "scene.json: objects[0].children[0].colour: unknown key of an object (known: name, tag, active, position, "
              "rotation, scale, template, components, children)");
}

TEST_F(LoaderTest, InstantiateRemapsReferencesInsideTheCopy) {
    TemplateRef ball = Rt().Assets().LoadTemplate("ball.json");
    GameObject* outside = ActiveScene().CreateGameObject("Outside");
    // Set by hand on the loaded template, since a path in a file can name only objects of that
    // same file.
    ball->Root().GetComponent<Widget>()->anchor = &outside->GetTransform();
    GameObject* a = Instantiate(*ball, {3, 0, 0}, glm::quat(1, 0, 0, 0));
    // Two copies are made so that a reference leading into the template, or from one copy into the
    // other, would show.
    GameObject* b = Instantiate(*ball, {6, 0, 0}, glm::quat(1, 0, 0, 0));
    auto* wa = a->GetComponent<Widget>();
    auto* wb = b->GetComponent<Widget>();
    EXPECT_EQ(wa->size, 7);
    // Core is the one child of the root. Each copy must point to its own Core, and neither to the
    // template's.
    EXPECT_EQ(wa->target.Get(), &a->GetTransform().Children().at(0)->GetGameObject());
    EXPECT_EQ(wb->buddy.Get(), b->GetTransform().Children().at(0)->GetGameObject().GetComponent<Widget>());
    EXPECT_EQ(wa->anchor.Get(), &outside->GetTransform()) << "references outside the original stay";
    // Core's local y of 1 is added to the copy's y of 0; the offset in x is checked on the root in
    // the next line.
    EXPECT_NEAR(b->GetTransform().Children().at(0)->Position().y, 1.0f, 1e-5);
    EXPECT_NEAR(b->GetTransform().Position().x, 6.0f, 1e-5);
}

TEST_F(LoaderTest, ReloadingTheSceneRebuildsIt) {
    ASSERT_EQ(LoadError(R"({"objects": [{"name": "A", "components": [{"type": "Widget"}]}]})"), "");
    // A change made at run time, which is not in the file. If the reload kept the old object, 42
    // would still be there instead of the default 1.
    ActiveScene().Find("A")->GetComponent<Widget>()->size = 42;
    Rt().ReloadActiveScene();
    Frames(1);
    // The object is looked up again, because a pointer taken before the reload would belong to the
    // scene that was replaced.
    EXPECT_EQ(ActiveScene().Find("A")->GetComponent<Widget>()->size, 1);
}

struct BadCase {
    const char* name;
    std::string text;
    // A part of the expected text, so a case can leave out the file name or the end of the
    // message.
    const char* message;
};
// googletest finds this by argument type and uses it to print a parameter. The name alone is
// printed, because some texts hold 10000 nested levels.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// An object whose field holds `depth` nested lists.
std::string FieldNested(int depth) {
    // Six lists and objects are open before the first bracket. A depth of 90 makes 96, which
    // passes the limit of 100 and reaches the check of the field's type. With 10000 the 95th
    // bracket is the 101st level, and it stands at column 81 + 95 = 176.
    return R"({"objects": [{"name": "A", "components": [{"type": "Widget", "fields": {"label": )" + std::string(depth, '[') +
           std::string(depth, ']') + "}}]}]}";
}

// `depth` objects, each the only child of the one before.
std::string ChildrenNested(int depth) {
    std::string text = R"({"objects": [)";
    // The opening text is 13 characters and two levels; each turn adds 27 characters and two
    // levels. After 49 objects the depth is exactly 100, so the brace of the 50th goes over the
    // limit at column 13 + 49 * 27 + 1 = 1337.
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

// LoaderTest already brings the fixture, so WithParamInterface adds just the parameter and keeps a
// single test base class.
class LoaderErrors : public LoaderTest, public testing::WithParamInterface<BadCase> {};

TEST_P(LoaderErrors, NameTheFileThePlaceAndTheProblem) {
    const std::string message = LoadError(GetParam().text);
    EXPECT_THAT(message, testing::HasSubstr(GetParam().message));
    // Checked for each case, including those where the fault lies deep in the file, after earlier
    // objects were read: a load either gives the whole scene or leaves no object.
    EXPECT_EQ(ActiveScene().ObjectCount(), 0u) << "nothing of a bad file stays";
}

// Changing the spacing of a text shifts the columns expected in the parser's messages. Numbers
// fail at the first limit they break: 1e400 is beyond a double and stops the parser, so the
// message has a line and column, while 1e39 parses but is beyond a float, so the message has the
// field's place. For whole numbers 2147483648.0 is one past the largest int32, and 3000000000 and
// 18446744073709551615 lie further out.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderErrors,
    testing::Values(
        BadCase{"MalformedJson", "{\"objects\": [\n  {\"name\": \"A\",,}\n]}", "scene.json: line 2, column 16: malformed JSON"},
        BadCase{"UnknownComponent", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                "scene.json: objects[0].components[0].type: unknown component type \"Nope\""},
        BadCase{"UnknownField", R"({"objects": [{"name": "A", "components": [{"type": "Widget", "fields": {"sise": 1}}]}]})",
                "scene.json: objects[0].components[0].fields.sise: unknown field \"sise\" of Widget"},
        BadCase{"WrongKind", R"({"objects": [{"name": "A", "components": [{"type": "Widget", "fields": {"size": "big"}}]}]})",
                "objects[0].components[0].fields.size: expected a whole number, found \"big\""},
        BadCase{"BadEnum", R"({"objects": [{"name": "A", "components": [{"type": "Widget", "fields": {"kind": "Huge"}}]}]})",
                "fields.kind: expected one of Plain, Fancy, found \"Huge\""},
        BadCase{"DanglingReference", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Widget", "fields": {"target": "A/C"}}]}]}]})",
                "objects[0].children[0].components[0].fields.target: no object at path \"A/C\" in this file"},
        BadCase{"ComponentMissingOnTarget", R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Widget", "fields": {"buddy": "A"}}]}]})",
                "fields.buddy: object \"A\" has no Widget"},
        BadCase{"MissingAsset", R"({"objects": [{"name": "A", "components": [{"type": "Widget", "fields": {"tuning": "none.json"}}]}]})",
                "fields.tuning: asset \"none.json\" cannot be used: none.json: file not found"},
        BadCase{"InvalidAsset", R"({"objects": [{"name": "A", "components": [{"type": "Widget", "fields": {"tuning": "neg.json"}}]}]})",
                "neg.json: fields.count: must be 0 or more"},
        BadCase{"UnknownObjectKey", R"({"objects": [{"name": "A", "colour": 1}]})", "objects[0].colour: unknown key of an object"},
        BadCase{"NoName", R"({"objects": [{"components": []}]})", "objects[0]: an object needs a \"name\""},
        BadCase{"MissingFile", "", "scene.json"},
        BadCase{"NumberBeyondDouble", R"({"objects": [{"name": "A", "components": [{"type": "Widget", "fields": {"speed": 1e400}}]}]})",
                "scene.json: line 1, column 82: malformed JSON (number overflow parsing '1e400')"},
        BadCase{"AssetNumberBeyondDouble", R"({"objects": [{"name": "A", "components": [{"type": "Widget", "fields": {"tuning": "huge.json"}}]}]})",
                "fields.tuning: asset \"huge.json\" cannot be used: huge.json: line 1, column 40: malformed JSON (number overflow"},
        BadCase{"FloatBeyondFloat", R"({"objects": [{"name": "A", "components": [{"type": "Widget", "fields": {"speed": 1e39}}]}]})",
                "scene.json: objects[0].components[0].fields.speed: expected a number within +-3.4e38, found 1e+39"},
        BadCase{"VectorBeyondFloat", R"({"objects": [{"name": "A", "components": [{"type": "Widget", "fields": {"offset": [0, -1e39, 0]}}]}]})",
                "fields.offset[1]: expected a number within +-3.4e38"},
        BadCase{"PositionBeyondFloat", R"({"objects": [{"name": "A", "position": [1e39, 0]}]})",
                "objects[0].position[0]: expected a number within +-3.4e38"},
        BadCase{"ScaleBeyondFloat", R"({"objects": [{"name": "A", "scale": 1e39}]})", "objects[0].scale: expected a number within"},
        BadCase{"RotationBeyondFloat", R"({"objects": [{"name": "A", "rotation": 1e39}]})", "objects[0].rotation: expected a number within"},
        BadCase{"WholeBeyondInt32", R"({"objects": [{"name": "A", "components": [{"type": "Widget", "fields": {"size": 3000000000}}]}]})",
                "fields.size: expected a whole number, found 3000000000"},
        BadCase{"WholeBeyondInt64", R"({"objects": [{"name": "A", "components": [{"type": "Widget", "fields": {"size": 18446744073709551615}}]}]})",
                "fields.size: expected a whole number, found 18446744073709551615"},
        BadCase{"WholeFloatBeyondInt32", R"({"objects": [{"name": "A", "components": [{"type": "Widget", "fields": {"size": 2147483648.0}}]}]})",
                "fields.size: expected a whole number"},
        BadCase{"NullTemplate", R"({"objects": [{"name": "A", "template": null}]})", "objects[0].template: expected a template path, found null"},
        BadCase{"TemplateOfNullTemplate", R"({"objects": [{"name": "A", "template": "untemplated.json"}]})",
                "objects[0].template: template \"untemplated.json\" cannot be used: untemplated.json: root.template: expected a template path, found null"},
        BadCase{"NumberTemplate", R"({"objects": [{"name": "A", "template": 7}]})", "objects[0].template: expected a template path, found 7"},
        BadCase{"ChildrenNestedTooDeep", ChildrenNested(10000), "scene.json: line 1, column 1337: nested deeper than 100 lists and objects"},
        BadCase{"ValueNestedTooDeep", FieldNested(10000), "scene.json: line 1, column 176: nested deeper than 100 lists and objects"},
        BadCase{"LongValueQuotedShort", FieldNested(90), "fields.label: expected a text, found [[[[...]]]]"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
