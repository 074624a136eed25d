#pragma once
// A headless runtime for the screens: tweens as in the game, a real SQLite store behind the saved
// progress and settings, panels built in code with their content canvas group, and the trace of
// the events delivered ("LevelFinished {LevelIndex:0,LevelResult:Exited,TotalScore:0}").
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/events/EventQueue.h"
#include "game/events/Events.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/Prefs.h"
#include "tests/support/RuntimeFixture.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace panels_test {

// A store made before the runtime and gone after it.
struct StoreFolder {
    testing_support::TempFolder storeFolder;
};

// One delivered event: its type and fields, as the trace writes them.
inline std::string Describe(const Ostra::Internal::AbstractEvent& e) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    e.WriteFields(fields);
    std::string text(e.TypeName());
    if (fields.empty()) return text;
    std::string inner;
    for (const auto& [key, value] : fields.items())
        inner += (inner.empty() ? "" : ",") + key + ":" + (value.is_string() ? value.get<std::string>() : value.dump());
    return text + " {" + inner + "}";
}

class PanelsTest : public StoreFolder, public testing_support::RuntimeFixture {
protected:
    PanelsTest() {
        Rt().AddSystem<engine::tween::TweenSystem>();
        Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(storeFolder.Path()));
        Ostra::Internal::EventQueue::SetDeliveryObserver(
            [this](const Ostra::Internal::AbstractEvent& e) { events.push_back(Describe(e)); });
    }
    ~PanelsTest() override {
        Ostra::Internal::EventQueue::SetDeliveryObserver({});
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

    // A panel of type T whose content is its child "Content" with a canvas group.
    template <class T>
    T& MakePanel(const std::string& name, const std::function<void(T&)>& configure = {}) {
        T* panel = nullptr;
        Build(name, [&](engine::GameObject& o) {
            panel = o.template AddComponent<T>();
            engine::GameObject* content = ActiveScene().CreateGameObject("Content", &o.GetTransform());
            panel->content = content->AddComponent<engine::CanvasGroup>();
            if (configure) configure(*panel);
        });
        return *panel;
    }

    // The deliveries whose type is one of `types`, in order (all of them for an empty list).
    std::vector<std::string> Trace(std::initializer_list<std::string_view> types = {}) const {
        std::vector<std::string> out;
        for (const std::string& e : events) {
            const std::string_view type = std::string_view(e).substr(0, e.find(' '));
            if (types.size() == 0 || std::find(types.begin(), types.end(), type) != types.end()) out.push_back(e);
        }
        return out;
    }

    static void SetSaved(int32_t index) { GameState::Default().Get<LevelIndexSavable>()->SetValue(index); }
    static int32_t Saved() { return GameState::Default().Get<LevelIndexSavable>()->Value(); }
    static float Now() { return engine::Time::Now(); }

    // Every event delivered, described.
    std::vector<std::string> events;
};

}  // namespace panels_test
