// The extension operations: number edge cases, text and money in real ICU cultures, flags of
// enumerations, list and dictionary helpers, and the named-field look-up over the field tables.
#include "game/util/ExtensionMethods.h"

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "game/util/Culture.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Quarn::Utils;
using ::testing::ElementsAre;

namespace {

// Exercises the helper functions on small values, mostly through tables of cases whose loop puts
// the input into the failure message. The numeric tests need no set-up. The formatting tests
// depend on the current culture, which is shared state and is therefore changed through scopes
// that restore it. The flag and named-field tests rely on names declared beside the types in this
// namespace: the enumeration's name list and the field tables of three small classes. The two
// limits here mark where conversions from float have to stop.
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

// ---- numbers ----

TEST(ExtensionMethodsTest, IsInRangeIncludesBothEnds) {
    EXPECT_TRUE(IsInRange(1, 1, 3));
    EXPECT_TRUE(IsInRange(3, 1, 3));
    EXPECT_FALSE(IsInRange(0, 1, 3));
    EXPECT_FALSE(IsInRange(4, 1, 3));
}

// An exact half goes to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. Values
// beyond the int range, such as 3e9, stop at the nearest limit, and NaN becomes 0 in each of the
// three functions.
TEST(ExtensionMethodsTest, ToIntRoundingSendsHalvesToEvenAndSaturates) {
    const struct {
        float value;
        int32_t round, ceil, floor;
    } cases[] = {
        {0.5f, 0, 1, 0},     {1.5f, 2, 2, 1},     {2.5f, 2, 3, 2},    {-0.5f, 0, 0, -1},
        {-1.5f, -2, -1, -2}, {-2.5f, -2, -2, -3}, {2.4f, 2, 3, 2},    {2.6f, 3, 3, 2},
        {-1.1f, -1, -1, -2}, {3.0f, 3, 3, 3},
        {3e9f, kIntMax, kIntMax, kIntMax}, {-3e9f, kIntMin, kIntMin, kIntMin},
        {NAN, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.round) << "RoundToInt(" << c.value << ")";
        EXPECT_EQ(CeilToInt(c.value), c.ceil) << "CeilToInt(" << c.value << ")";
        EXPECT_EQ(FloorToInt(c.value), c.floor) << "FloorToInt(" << c.value << ")";
    }
}

TEST(ExtensionMethodsTest, PowersOfTwoAroundTheEdges) {
    // Anything up to 1, negatives included, gives 1 both ways. Between powers the two results
    // part: 5 lies between 4 and 8.
    const struct {
        int32_t value, ceil, floor;
    } cases[] = {
        {kIntMin, 1, 1}, {-5, 1, 1}, {0, 1, 1}, {1, 1, 1}, {2, 2, 2}, {3, 4, 2}, {4, 4, 4}, {5, 8, 4},
        {1023, 1024, 512}, {1024, 1024, 1024}, {1025, 2048, 1024}, {1 << 30, 1 << 30, 1 << 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CeilPower2(c.value), c.ceil) << "CeilPower2(" << c.value << ")";
        EXPECT_EQ(FloorPower2(c.value), c.floor) << "FloorPower2(" << c.value << ")";
    }
    // Kept out of the table because rounding this value up has no int result; the largest power of
    // two an int can hold is 2^30.
    EXPECT_EQ(FloorPower2(kIntMax), 1 << 30);
    EXPECT_THROW(CeilPower2((1 << 30) + 1), std::out_of_range) << "2^31 is no int";
}

// Zero is not negative, so it is false even with a default of true; -1 follows whichever default
// is given.
TEST(ExtensionMethodsTest, ToBoolTakesTheDefaultOnlyForNegatives) {
    EXPECT_TRUE(ToBool(5, false));
    EXPECT_FALSE(ToBool(0, true));
    EXPECT_TRUE(ToBool(-1, true));
    EXPECT_FALSE(ToBool(-1, false));
    EXPECT_EQ(ToInt(true), 1);
    EXPECT_EQ(ToInt(false), 0);
}

// The vectors passed in are temporaries, so the change has to be read from the returned copy.
TEST(ExtensionMethodsTest, VectorSettersReplaceOnlyTheirComponent) {
    EXPECT_EQ(SetX(glm::vec3(1, 2, 3), 9), glm::vec3(9, 2, 3));
    EXPECT_EQ(SetY(glm::vec3(1, 2, 3), 9), glm::vec3(1, 9, 3));
    EXPECT_EQ(SetZ(glm::vec3(1, 2, 3), 9), glm::vec3(1, 2, 9));
    EXPECT_EQ(SetX(glm::vec2(1, 2), 9), glm::vec2(9, 2));
    EXPECT_EQ(SetY(glm::vec2(1, 2), 9), glm::vec2(1, 9));
}

// ---- text ----

TEST(ExtensionMethodsTest, RemoveFirstLinesDropsEmptyLinesEverywhere) {
    // Empty lines are dropped before counting. In "a\n\nb\n\nc\n" the lines are a, b and c;
    // removing one leaves "b\nc" without a final line break. A negative count removes nothing, and
    // a count past the end gives an empty string.
    const struct {
        std::string text;
        int32_t remove;
        std::string expected;
    } cases[] = {
        {"a\nb\nc", 1, "b\nc"},
        {"a\n\nb\n\nc\n", 1, "b\nc"},  // empty lines in the middle and the end go too
        {"\n\na\nb", 1, "b"},          // leading empty lines are not counted as lines
        {"a\nb", 0, "a\nb"},
        {"a\n\n\nb", 0, "a\nb"},
        {"a\nb", 2, ""},
        {"a\nb", 5, ""},
        {"a\nb", -1, "a\nb"},
        {"", 0, ""},
        {"\n\n", 0, ""},
        {"only", 0, "only"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoveFirstLines(c.text, c.remove), c.expected) << "text \"" << c.text << "\", remove " << c.remove;
}

// Pairs a culture with a number and the exact text expected, including special spaces and group
// signs.
struct CultureCase {
    const char* culture;
    float value;
    const char* expected;
};

TEST(ExtensionMethodsTest, ToGuiStringWritesOneDecimalWithTheCulturesGroups) {
    // 0.35f is stored slightly below 0.35, so rounding the stored value would give 0.3; rounding
    // the short digits gives the expected 0.4. Rounding halves away from zero makes -2.25 show as
    // -2.3.
    const CultureCase cases[] = {
        {"en_US", 1234.56f, "1,234.6"},
        {"de_DE", 1234.56f, "1.234,6"},
        {"en_US", 1234567.0f, "1,234,567.0"},
        {"de_DE", 1234567.0f, "1.234.567,0"},
        {"fr_FR", 1234.5f, "1\u202f234,5"},     // French groups with a narrow no-break space
        {"en_US", 0.35f, "0.4"},                // the float's own digits 0.35, not 0.34999999
        {"en_US", 0.25f, "0.3"},                // a half goes away from zero
        {"en_US", -2.25f, "-2.3"},
        {"en_US", -1234.5f, "-1,234.5"},
        {"en_US", -0.04f, "0.0"},               // no minus sign on a shown zero
        {"en_US", 0.0f, "0.0"},
        {"de-DE", 12.0f, "12,0"},               // the device's way of writing the name works too
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so every case starts from the same surrounding culture.
        Culture::Scope culture(c.culture);
        EXPECT_EQ(ToGuiString(c.value), c.expected) << c.culture << " " << c.value;
    }
}

TEST(ExtensionMethodsTest, ToCurrencyStringUsesTheFirstCultureOfTheCurrency) {
    // A known code picks its own culture, so dollars look the same under en_US and de_DE. The
    // culture column decides the result for codes without one: XXX gives "1,234.50" under en_US
    // and "1.234,50" under de_DE. The currency also sets the decimals, so 1234.5 yen becomes
    // 1,235.
    const struct {
        const char* culture;
        double amount;
        const char* code;
        const char* expected;
    } cases[] = {
        {"en_US", 1234.5, "USD", "$1,234.50"},
        {"de_DE", 1234.5, "USD", "$1,234.50"},             // the currency's culture, not the current one
        {"en_US", 1234.5, "usd", "$1,234.50"},             // codes ignore case
        {"en_US", -1234.565, "USD", "-$1,234.57"},
        {"en_US", 1234.5, "EUR", "1.234,50\u00a0\u20ac"},  // ast_ES is the first culture paying in euros
        {"en_US", 1234.5, "JPY", "\uffe51,235"},           // no decimals for yen
        {"en_US", 0.4, "JPY", "\uffe50"},
        {"en_US", -0.4, "JPY", "\uffe50"},                 // no minus sign on a shown zero
        {"en_US", 1234.5, "GBP", "\u00a31,234.50"},
        {"en_US", 1234.5, "CHF", "CHF\u00a01\u2019234.50"},
        // Unknown codes: two decimals in the current culture.
        {"en_US", 1234.5, "XXX", "1,234.50"},
        {"de_DE", 1234.5, "XXX", "1.234,50"},
        {"de_DE", 1234.5, "QQQ", "1.234,50"},
        {"fr_FR", 1234567.891, "QQQ", "1\u202f234\u202f567,89"},
        {"en_US", 1234.5, "", "1,234.50"},
        {"en_US", 1234.5, "US", "1,234.50"},
    };
    for (const auto& c : cases) {
        Culture::Scope culture(c.culture);
        EXPECT_EQ(ToCurrencyString(c.amount, c.code), c.expected) << c.culture << " " << c.amount << " " << c.code;
    }
}

// Nests two scopes to check both promises: a refused name leaves the current culture alone and
// logs a warning, and the end of a scope restores the culture that was set before it.
TEST(ExtensionMethodsTest, CultureRefusesANameItCannotReadAndScopesRestore) {
    Culture::Scope outer("en_US");
    testing_support::LogCapture log;
    {
        Culture::Scope inner("de_DE");
        EXPECT_EQ(Culture::CurrentName(), "de_DE");
        // The first three names are malformed, while "qq_QQ" is well formed but has no number
        // formats, hence its different message. Two of the texts give just the beginning of the
        // warning, as Contains looks for a part.
        const struct {
            const char* name;
            const char* warning;
        } refused[] = {
            {"", "[Culture] \"\" is not a culture name such as \"de_DE\"; keeping \"de_DE\""},
            {"de DE", "[Culture] \"de DE\" is not a culture name"},
            {"de_DE_", "[Culture] \"de_DE_\" is not a culture name"},
            {"qq_QQ", "[Culture] no number formats for the language of \"qq_QQ\"; keeping \"de_DE\""},
        };
        for (const auto& r : refused) {
            EXPECT_FALSE(Culture::SetCurrent(r.name)) << r.name;
            EXPECT_EQ(Culture::CurrentName(), "de_DE");
            EXPECT_TRUE(log.Contains(r.warning, engine::LogLevel::Warning)) << r.name;
        }
        // Changes the culture inside the inner scope without a scope of its own; the check after
        // the closing brace shows that en_US is restored all the same.
        EXPECT_TRUE(Culture::SetCurrent("sr_Latn_RS"));
        EXPECT_EQ(Culture::CurrentName(), "sr_Latn_RS");
    }
    EXPECT_EQ(Culture::CurrentName(), "en_US");
    EXPECT_EQ(ToGuiString(1234.5f), "1,234.5");
}

// ---- enumerations ----

enum class Layer { All = -1, None = 0, Ground = 1, Water = 2, Shore = 3, Air = 4 };
// Declared out of numeric order on purpose: flags come back sorted by number.
GF_ENUM_NAMES(Layer, Air, Shore, None, Water, All, Ground)

TEST(ExtensionMethodsTest, GetFlagsListsContainedDeclaredValuesByNumber) {
    // A declared value is listed when all its bits are set in the input. For 3 that is None,
    // Ground, Water and the combined Shore; for 6, Shore is missing because bit 1 is not set. None
    // has no bits and so is always contained. The second list leaves out All as well as None, as
    // the last row shows.
    const struct {
        int value;
        std::vector<Layer> flags, withoutNone;
    } cases[] = {
        {0, {Layer::None}, {}},
        {1, {Layer::None, Layer::Ground}, {Layer::Ground}},
        {3, {Layer::None, Layer::Ground, Layer::Water, Layer::Shore}, {Layer::Ground, Layer::Water, Layer::Shore}},
        {6, {Layer::None, Layer::Water, Layer::Air}, {Layer::Water, Layer::Air}},
        {8, {Layer::None}, {}},  // a bit no declared value has
        {-1,
         {Layer::All, Layer::None, Layer::Ground, Layer::Water, Layer::Shore, Layer::Air},
         {Layer::Ground, Layer::Water, Layer::Shore, Layer::Air}},
    };
    for (const auto& c : cases) {
        // The enumeration has int beneath it, so numbers without a declared name, such as 6 and 8,
        // are valid values here.
        const auto layer = static_cast<Layer>(c.value);
        EXPECT_EQ(GetFlags(layer), c.flags) << "value " << c.value;
        EXPECT_EQ(GetFlagsWithoutNone(layer), c.withoutNone) << "value " << c.value;
        EXPECT_EQ(IntValue(layer), c.value);
    }
}

// ---- lists and sequences ----

TEST(ExtensionMethodsTest, GetRandomElementDrawsEveryElementAndTheEmptyValueForNone) {
    // An empty list gives the element type's default value rather than an error.
    EXPECT_EQ(GetRandomElement(std::vector<std::string>{}), "");
    EXPECT_EQ(GetRandomElement(std::vector<int>{}), 0);

    // A fixed starting state makes the draws the same on each run, so the check below cannot pass
    // on one run and fail on the next.
    engine::Random::InitState(5);
    const std::vector<std::string> list{"a", "b", "c"};
    std::set<std::string> drawn;
    for (int i = 0; i < 300; ++i) drawn.insert(GetRandomElement(list));
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b", "c"}));
}

TEST(ExtensionMethodsTest, ListInsertionsAndRemovalsWorkOnTheSameList) {
    std::vector<int> list{1, 2, 3};
    // Comparing addresses shows that the helper returns the list it was given, not a copy, so
    // calls can be chained.
    EXPECT_EQ(&AddAt(list, 0, 0), &list);
    AddAt(list, 4, 4);
    // Position 2 in 0, 1, 2, 3, 4 puts the 9 in front of the old 2.
    AddAt(list, 2, 9);
    EXPECT_THAT(list, ElementsAre(0, 1, 9, 2, 3, 4));
    // The list has six elements by now, so 6 would still append; 7 is the first position refused.
    EXPECT_THROW(AddAt(list, 7, 5), std::out_of_range);

    std::vector<int> range{1, 2};
    EXPECT_EQ(&AddRangeAt(range, 1, std::vector<int>{7, 8}), &range);
    EXPECT_THAT(range, ElementsAre(1, 7, 8, 2));
    // The source is the list being changed, so its four elements have to be taken before
    // inserting: 1, 7, then 1, 7, 8, 2, then the rest 8, 2.
    AddRangeAt(range, 2, range);  // into itself
    EXPECT_THAT(range, ElementsAre(1, 7, 1, 7, 8, 2, 8, 2));
    EXPECT_THROW(AddRangeAt(range, 9, range), std::out_of_range);

    std::vector<int> removing{1, 2, 1, 3, 1};
    // The two listed ones take away the first two ones of the list, the third stays, and the 4
    // that is not there is ignored.
    EXPECT_EQ(&Remove(removing, {1, 1, 4}), &removing);
    EXPECT_THAT(removing, ElementsAre(2, 3, 1)) << "first occurrences, one per listed element";
    // Source and target are the same object again. Walking the list while it shrinks would skip
    // elements, so it ends empty only if the elements to remove are fixed first.
    Remove(removing, removing);
    EXPECT_TRUE(removing.empty());
}

TEST(ExtensionMethodsTest, ForEachVisitsInOrderWithPositions) {
    std::vector<std::string> names{"a", "b", "c"};
    std::string seen;
    EXPECT_EQ(&ForEach(names, [&](const std::string& name) { seen += name; }), &names);
    EXPECT_EQ(seen, "abc");
    // The same helper also accepts a callback with a position counted from zero, and it passes
    // elements by reference so they can be changed in place.
    ForEach(names, [](std::string& name, size_t position) { name += std::to_string(position); });
    EXPECT_THAT(names, ElementsAre("a0", "b1", "c2"));
}

TEST(ExtensionMethodsTest, DistinctByIsLazyAndKeepsFirstOfEachKey) {
    const std::vector<std::string> fruit{"apple", "avocado", "banana", "blueberry", "cherry", "apricot"};
    // Counts the calls of the key function, which is how the test sees when work is done.
    int keysTaken = 0;
    auto firstLetter = [&](const std::string& s) {
        ++keysTaken;
        return s.front();
    };
    auto distinct = DistinctBy(fruit, firstLetter);
    EXPECT_EQ(keysTaken, 0) << "nothing is worked out before it is read";
    // Finding the first element takes one key; the remaining elements are not looked at yet.
    auto it = distinct.begin();
    EXPECT_EQ(*it, "apple");
    EXPECT_EQ(keysTaken, 1);

    // Each begin() starts with an empty set of seen keys. Were that set shared between passes, the
    // second list would come out empty.
    std::vector<std::string> once(distinct.begin(), distinct.end());
    std::vector<std::string> again(distinct.begin(), distinct.end());
    EXPECT_THAT(once, ElementsAre("apple", "banana", "cherry"));
    EXPECT_EQ(again, once) << "a second pass starts with no key seen";

    std::vector<std::string> firstTwo;
    // The vector is a temporary, so the view has to keep it alive for the loop. The element x2
    // repeats the key of x1 and is skipped, which makes y1 the second one taken.
    for (const auto& s : DistinctBy(std::vector<std::string>{"x1", "x2", "y1", "z1"}, firstLetter) | std::views::take(2))
        firstTwo.push_back(s);
    EXPECT_THAT(firstTwo, ElementsAre("x1", "y1")) << "owns a temporary and composes with views";
}

TEST(ExtensionMethodsTest, MinAndMaxObjectBreakTiesByTheElements) {
    auto length = [](const std::string& s) { return s.size(); };
    // "b" and "a" tie at length 1, and the smaller string wins; below, "ccc" and "aaa" tie at
    // length 3 and the larger one wins.
    EXPECT_EQ(MinObject(std::vector<std::string>{"ccc", "b", "bb", "a"}, length), "a");
    EXPECT_EQ(MaxObject(std::vector<std::string>{"ab", "ccc", "aaa", "b"}, length), "ccc");

    // With the same key for each element, the result rests on comparing the elements themselves.
    auto same = [](int) { return 0; };
    EXPECT_EQ(MinObject(std::vector<int>{3, 1, 2}, same), 1);
    EXPECT_EQ(MaxObject(std::vector<int>{3, 1, 2}, same), 3);
    // An empty list has no smallest element, so the result is an empty optional.
    EXPECT_EQ(MinObject(std::vector<int>{}, same), std::nullopt);

    // Elements that cannot be compared: the first of the equal ones.
    struct Tile {
        int id, cost;
    };
    const std::vector<Tile> tiles{{1, 5}, {2, 3}, {3, 3}, {4, 7}};
    // Tiles 2 and 3 both cost 3 and have no ordering of their own, so the earlier one is returned.
    // The key may be a pointer to a member instead of a function.
    EXPECT_EQ(MinObject(tiles, &Tile::cost)->id, 2);
    EXPECT_EQ(MaxObject(tiles, &Tile::cost)->id, 4);
}

// ---- dictionaries ----

TEST(ExtensionMethodsTest, IncrementStartsAbsentEntriesAtZero) {
    std::map<std::string, int32_t> counts{{"a", 2}};
    Increment(counts, "a", 3);
    // The missing key is created with 0 and then gets the amount, so a negative step leaves -1.
    Increment(counts, "b", -1);
    EXPECT_EQ(counts, (std::map<std::string, int32_t>{{"a", 5}, {"b", -1}}));

    std::unordered_map<int, double> weights;
    Increment(weights, 7, 0.5);
    Increment(weights, 7, 0.25);
    // 0.5 and 0.25 are exact in binary, so comparing the sum for equality is sound.
    EXPECT_EQ(weights.at(7), 0.75);
}

TEST(ExtensionMethodsTest, GetValueOrDefaultAndShallowCopy) {
    const std::map<std::string, std::string> names{{"a", "Ann"}};
    EXPECT_EQ(GetValueOrDefault(names, "a", "none"), "Ann");
    EXPECT_EQ(GetValueOrDefault(names, "b", "none"), "none");

    std::unordered_map<int, std::shared_ptr<int>> shared{{1, std::make_shared<int>(10)}};
    auto copy = ShallowCopy(shared);
    // A new entry in the copy does not reach the first dictionary, while the next line changes an
    // object that both of them point to.
    copy[2] = nullptr;
    *copy.at(1) = 11;
    EXPECT_EQ(shared.size(), 1u) << "a new dictionary";
    EXPECT_EQ(*shared.at(1), 11) << "with the same values";
}

TEST(ExtensionMethodsTest, ZipFollowsZipWithsOrderAndArgumentOrder) {
    std::unordered_map<std::string, int32_t> zipTo{{"a", 10}, {"b", 20}};
    std::unordered_map<std::string, int32_t> zipWith{{"c", 1}, {"a", 2}, {"d", 4}, {"e", 5}};
    std::vector<std::string> calls;
    // The callback gets the target's value first and 0 where the target has no such key. For a
    // that is 10 - 2 = 8 and for c it is 0 - 1 = -1; b is not in the second dictionary and keeps
    // its 20.
    Zip(zipTo, zipWith, [&](int32_t to, int32_t with) {
        calls.push_back(std::to_string(to) + "-" + std::to_string(with));
        return to - with;
    });
    std::vector<std::string> expected;
    // An unordered map has no fixed order, so the expected calls are built by walking the same map
    // instead of being written out.
    for (const auto& [key, value] : zipWith) expected.push_back(std::to_string(key == "a" ? 10 : 0) + "-" + std::to_string(value));
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(zipTo, (std::unordered_map<std::string, int32_t>{{"a", 8}, {"b", 20}, {"c", -1}, {"d", -4}, {"e", -5}}));

    std::map<std::string, float> sumTo{{"a", 1.5f}};
    Sum(sumTo, std::map<std::string, float>{{"a", 1.0f}, {"b", 2.0f}});
    EXPECT_EQ(sumTo, (std::map<std::string, float>{{"a", 2.5f}, {"b", 2.0f}}));
    // The target is also the source here, so each value must be added to itself exactly once: 2.5
    // becomes 5 and 2 becomes 4.
    Sum(sumTo, sumTo);
    EXPECT_EQ(sumTo, (std::map<std::string, float>{{"a", 5.0f}, {"b", 4.0f}})) << "summed with itself";
}

// ---- named members ----

class Gauge : public engine::Component {
    GF_TYPE(Gauge, engine::Component)
public:
    std::string label = "base label";
    float speed = 1.5f;
    static void DeclareFields(engine::Fields<Gauge>& f) { f("label", &Gauge::label)("speed", &Gauge::speed); }
};

// Its field "Label" differs from the inherited "label" in case alone, which sets up the look-up
// order tested below.
class FuelGauge : public Gauge {
    GF_TYPE(FuelGauge, Gauge)
public:
    int32_t size = 3;
    std::string Label = "own label";
    std::vector<int32_t> levels{4, 5, 6};
    // Lists the fields of this class alone; the inherited ones are found through the table of its
    // base.
    static void DeclareFields(engine::Fields<FuelGauge>& f) {
        f("size", &FuelGauge::size)("Label", &FuelGauge::Label)("levels", &FuelGauge::levels);
    }
};

class Price : public engine::DataAsset {
    GF_TYPE(Price, engine::DataAsset)
public:
    int32_t value = 250;
    static void DeclareFields(engine::Fields<Price>& f) { f("value", &Price::value); }
};

// The look-up ignores case and searches the object's own class before its base. An own field that
// matches apart from case therefore hides a base field that matches exactly. Unknown and empty
// names give a JSON null.
TEST(ExtensionMethodsTest, GetValueImpWalksFromTheOwnClassUp) {
    const FuelGauge gauge;
    const struct {
        const char* name;
        nlohmann::ordered_json expected;
    } cases[] = {
        {"size", 3},
        {"SIZE", 3},                 // ignoring case
        {"speed", 1.5},              // from the base class
        {"label", "own label"},      // the own class's "Label" comes before the base's exact "label"
        {"Label", "own label"},
        {"levels", {4, 5, 6}},
        {"missing", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(GetValue_Imp(&gauge, c.name), c.expected) << c.name;

    const Gauge base;
    EXPECT_EQ(GetValue_Imp(&base, "label"), "base label");
    EXPECT_EQ(GetValue_Imp(&base, "size"), nullptr) << "a derived class's field is not the base's";
    // The cast gives the null pointer a type, so the overload for components is chosen; a null
    // object gives a JSON null like a missing field.
    EXPECT_EQ(GetValue_Imp(static_cast<const engine::Component*>(nullptr), "size"), nullptr);

    const Price price;
    EXPECT_EQ(GetValue_Imp(&price, "Value"), 250);
    EXPECT_EQ(GetValue_Imp(static_cast<const engine::DataAsset*>(nullptr), "value"), nullptr);
}

TEST(ExtensionMethodsTest, GetValueImpWithAnIndexTakesTheListElement) {
    const FuelGauge gauge;
    EXPECT_EQ(GetValue_Imp(&gauge, "levels", 0), 4);
    EXPECT_EQ(GetValue_Imp(&gauge, "levels", 2), 6);
    // The list has three elements, so positions 0 to 2 exist. A position past the end or below
    // zero gives null instead of throwing.
    EXPECT_EQ(GetValue_Imp(&gauge, "levels", 3), nullptr);
    EXPECT_EQ(GetValue_Imp(&gauge, "levels", -1), nullptr);
    EXPECT_EQ(GetValue_Imp(&gauge, "size", 0), nullptr) << "not a list";
    EXPECT_EQ(GetValue_Imp(&gauge, "missing", 0), nullptr);
    const Price price;
    // A field that exists but holds a single number has no elements, so even position 0 gives
    // null, for data assets as for components.
    EXPECT_EQ(GetValue_Imp(&price, "value", 0), nullptr);
}

}  // namespace
