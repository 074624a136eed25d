#pragma once
// A headless runtime for the HUD widgets: tweens as in the game, a real SQLite store behind the
// saved progress, the game's own translation tables read in English, and widgets built in code.
#include "engine/core/GameObject.h"
#include "engine/platform/FixedLocaleProvider.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"
#include "game/persistence/Prefs.h"
#include "tests/support/RuntimeFixture.h"

#include <functional>
#include <memory>
#include <string>

namespace hud_test {

// A store made before the runtime and gone after it.
struct StoreFolder {
    testing_support::TempFolder storeFolder;
};

class HudTest : public StoreFolder, public testing_support::RuntimeFixture {
protected:
    HudTest() {
        Rt().AddSystem<engine::tween::TweenSystem>();
        Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(storeFolder.Path()));
        engine::LocaleProvider::Use(std::make_shared<engine::FixedLocaleProvider>("English"));
        LocalizationManager::Reset();
    }
    ~HudTest() override {
        LocalizationManager::Reset();
        engine::LocaleProvider::Use(nullptr);
        Prefs::UseStore(nullptr);
    }

    // An object made inactive, configured, then woken, so its components wake with their fields set.
    engine::GameObject& Build(const std::string& name, const std::function<void(engine::GameObject&)>& configure,
                              engine::Transform* parent = nullptr) {
        engine::GameObject* object = ActiveScene().CreateGameObject(name, parent);
        object->SetActive(false);
        configure(*object);
        object->SetActive(true);
        return *object;
    }
    // A child "Label" with a UI text designed as `text`.
    engine::Text& LabelBelow(engine::GameObject& object, const std::string& text) {
        auto* label = ActiveScene().CreateGameObject("Label", &object.GetTransform())->AddComponent<engine::Text>();
        label->text = text;
        return *label;
    }
};

}  // namespace hud_test
