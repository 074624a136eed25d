// What every key-value store behind Prefs does alike, the SQLite store and the in-memory one:
// a key holds one kind, read as another kind it gives the default, a set replaces any kind.
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

namespace {

struct StoreKind {
    const char* name;
    // Makes a store of this kind; the folder is for kinds that keep files, and the in-memory one
    // ignores it.
    std::function<std::unique_ptr<engine::PrefsStore>(const std::filesystem::path& folder)> open;
    friend void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }
};

class PrefsStoreKinds : public testing::TestWithParam<StoreKind> {
protected:
    testing_support::TempFolder folder;
    // Declared after the folder on purpose: members are built in order and destroyed in reverse,
    // so the folder exists before the store opens in it and is still there when the store closes.
    std::unique_ptr<engine::PrefsStore> store = GetParam().open(folder.Path());
};

// The same 7 is stored as text, int and float, so a store that converted between kinds would
// return 7 where the default is expected. The defaults -5 and -5.5 match no stored value.
TEST_P(PrefsStoreKinds, AKeyIsReadOnlyAsTheKindLastSet) {
    store->SetString("s", "7");
    store->SetInt("i", 7);
    store->SetFloat("f", 7.0f);
    store->SetInt("replaced", 1);
    store->SetString("replaced", "now text");
    struct Case {
        const char* key;
        std::string text;
        int32_t number;
        float real;
        // Stays true when a read of the wrong kind gives the default: HasKey asks for the key,
        // whatever its kind.
        bool present;
    };
    for (const Case& c : {Case{"s", "7", -5, -5.5f, true}, Case{"i", "default", 7, -5.5f, true},
                          Case{"f", "default", -5, 7.0f, true}, Case{"replaced", "now text", -5, -5.5f, true},
                          Case{"missing", "default", -5, -5.5f, false}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetString(c.key, "default"), c.text);
        EXPECT_EQ(store->GetInt(c.key, -5), c.number);
        EXPECT_EQ(store->GetFloat(c.key, -5.5f), c.real);
        EXPECT_EQ(store->HasKey(c.key), c.present);
    }
}

// The lowest int and 0.1f, which has no exact binary form, would show a store that narrows or
// rounds; the comparison is exact, without a tolerance. An empty string counts as a value, so its
// key is present until it is deleted.
TEST_P(PrefsStoreKinds, ValuesKeepTheirExactBitsAndDeletesTakeThemAway) {
    store->SetInt("lowest", std::numeric_limits<int32_t>::min());
    store->SetFloat("tenth", 0.1f);
    store->SetString("empty", "");
    store->Flush();
    EXPECT_EQ(store->GetInt("lowest", 0), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetFloat("tenth", 0), 0.1f);
    EXPECT_TRUE(store->HasKey("empty"));
    // Deleting one key must leave the others, which is why "lowest" is checked before DeleteAll.
    store->DeleteKey("tenth");
    EXPECT_FALSE(store->HasKey("tenth"));
    EXPECT_TRUE(store->HasKey("lowest"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("lowest"));
    EXPECT_FALSE(store->HasKey("empty"));
}

// A new kind of store gets all the tests above by adding a row here.
INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsStoreKinds,
    testing::Values(StoreKind{"Sqlite", [](const std::filesystem::path& folder) -> std::unique_ptr<engine::PrefsStore> {
                                  return std::make_unique<engine::SqlitePrefsStore>(folder);
                              }},
                    StoreKind{"Memory", [](const std::filesystem::path&) -> std::unique_ptr<engine::PrefsStore> {
                                  return std::make_unique<engine::MemoryPrefsStore>();
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
