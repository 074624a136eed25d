// The shared tuning-value assets: each kind loads its value from designer data, a wrong kind of
// value is rejected naming the file and the field, and every component that refers to a variable
// reads the one asset.
#include "engine/core/AssetStore.h"
#include "engine/core/Errors.h"
#include "game/util/BoolVariable.h"
#include "game/util/CurveVariable.h"
#include "game/util/FloatVariable.h"
#include "game/util/IntVariable.h"
#include "game/util/StringVariable.h"
#include "game/util/UtilTypes.h"
#include "game/util/Vector2Variable.h"
#include "game/util/Vector3Variable.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using testing::HasSubstr;

// Writes small JSON assets into a temporary folder and loads them through an AssetStore rooted
// there, so the tests cover the path from file text to typed value. The fixture registers the
// variable types before a test body loads anything. BadVariables reuses it for values that must
// raise a ContentError, and the last test applies the same loading to the designed assets under
// GF_TEST_ASSETS.
class VariablesTest : public testing::Test {
protected:
    // Runs anew for each test, so registration has to tolerate being repeated within one process.
    VariablesTest() { RegisterUtilTypes(); }

    // The value is inserted as raw JSON, so a text must bring its own quotes: 50 gives a number,
    // "50" with quotes a string. The returned path is relative to the folder, as the store
    // expects.
    std::string Write(const std::string& name, const std::string& type, const std::string& value) {
        const std::string path = "variables/" + name + ".json";
        folder.Write(path, R"({"type": ")" + type + R"(", "fields": {"Value": )" + value + "}}");
        return path;
    }

    // Must stay declared before the store, whose initializer reads its path; members are also
    // destroyed in reverse order, so the folder outlives the store.
    testing_support::TempFolder folder;
    engine::AssetStore store{folder.Path()};
};

TEST_F(VariablesTest, EachKindLoadsItsValue) {
    EXPECT_EQ(store.Load<IntVariable>(Write("price", "IntVariable", "50"))->Value, 50);
    EXPECT_EQ(store.Load<FloatVariable>(Write("multiplier", "FloatVariable", "1.5"))->Value, 1.5f);
    EXPECT_EQ(store.Load<StringVariable>(Write("link", "StringVariable", R"("https://example.com/a b")"))->Value,
              "https://example.com/a b");
    EXPECT_TRUE(store.Load<BoolVariable>(Write("switch", "BoolVariable", "true"))->Value);
    EXPECT_EQ(store.Load<Vector2Variable>(Write("offset", "Vector2Variable", "[1, 2]"))->Value, glm::vec2(1, 2));
    EXPECT_EQ(store.Load<Vector3Variable>(Write("point", "Vector3Variable", "[1, 2, 3]"))->Value, glm::vec3(1, 2, 3));

    const auto curve = store.Load<CurveVariable>(
        Write("progress", "CurveVariable", R"([{"time": 0, "value": 2}, {"time": 10, "value": 1}])"));
    // Halfway between the keys 2 at time 0 and 1 at time 10, which gives 1.5.
    EXPECT_EQ(curve->Value.Evaluate(5), 1.5f) << "evaluated between its keys";
    EXPECT_EQ(curve->Value.Evaluate(40), 1.0f) << "held after the last key";
}

struct BadVariable {
    const char* name;
    const char* type;
    const char* value;
    const char* problem;
};

class BadVariables : public VariablesTest, public testing::WithParamInterface<BadVariable> {};

TEST_P(BadVariables, AreRejectedNamingTheFileAndTheField) {
    const BadVariable& c = GetParam();
    const std::string path = Write("bad", c.type, c.value);
    try {
        // Asks only for the base type, so the concrete kind comes from the "type" written in the
        // file.
        store.LoadAsset(path, engine::DataAsset::StaticType());
        FAIL() << "loaded " << c.value;
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.File(), path);
        EXPECT_THAT(error.Place(), HasSubstr("fields.Value"));
        EXPECT_THAT(error.Problem(), HasSubstr(c.problem));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadVariables,
    testing::Values(BadVariable{"PriceAsText", "IntVariable", R"("50")", "whole number"},
                    BadVariable{"FractionalPrice", "IntVariable", "2.5", "whole number"},
                    BadVariable{"LinkAsNumber", "StringVariable", "7", "a text"},
                    BadVariable{"CurveOutOfOrder", "CurveVariable",
                                R"([{"time": 5, "value": 1}, {"time": 1, "value": 2}])", "increasing time order"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VariablesTest, EveryReferenceReadsTheOneAsset) {
    const std::string path = Write("price", "IntVariable", "80");
    const auto forButton = store.Load<IntVariable>(path);
    const auto forNotification = store.Load<IntVariable>(path);
    // Compares addresses, because two separate copies would both hold 80 and pass a check of
    // values alone.
    EXPECT_EQ(forButton.get(), forNotification.get());
    EXPECT_EQ(forNotification->Value, 80);
}

TEST(ShippedVariables, EveryDesignedVariableLoads) {
    RegisterUtilTypes();
    engine::AssetStore store(GF_TEST_ASSETS);
    const auto paths = store.List("variables", ".json");
    // Without this, an empty listing would let the loop pass having checked nothing.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // A failed expectation does not stop the loop, so one run reports each asset that throws,
        // with its path from the trace.
        EXPECT_NO_THROW(store.LoadAsset(path, engine::DataAsset::StaticType()));
    }
}

}  // namespace
