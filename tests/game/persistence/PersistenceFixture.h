#pragma once
// A real SQLite store in a temporary folder behind Prefs, and a record of every SavableChanged.
#include "engine/platform/SqlitePrefsStore.h"
#include "game/events/ServiceEvents.h"
#include "game/persistence/Prefs.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class PersistenceTest : public ::testing::Test {
protected:
    // Giving Prefs a new store makes the two default sets, if they exist, reload from it.
    PersistenceTest() : store(std::make_shared<engine::SqlitePrefsStore>(folder.Path())) {
        Prefs::UseStore(store);
        Ostra::Event<SavableChanged>::AddListener(recorder);
    }
    ~PersistenceTest() override {
        Ostra::Event<SavableChanged>::RemoveListener(recorder);
        Prefs::UseStore(nullptr);
    }

    static std::string Stored(const std::string& key) { return Prefs::GetString(key, ""); }

    testing_support::TempFolder folder;
    testing_support::LogCapture log;
    std::shared_ptr<engine::SqlitePrefsStore> store;
    // Every savable announced, in order.
    std::vector<std::shared_ptr<const Savable>> changed;

private:
    Ostra::Callback<SavableChanged> recorder{[this](const SavableChanged& event) { changed.push_back(event.Savable); }};
};
