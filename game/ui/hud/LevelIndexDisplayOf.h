#pragma once
// Shows the number of the current level (the saved index counting from 1, plus `offset`) in a
// label, through the label's designed text used as a translation key for a format with {0}, e.g.
// "LevelNumber" -> "Level {0}". Refreshed when enabled and when the curtain between levels covers
// the screen; the lookup is made each time, so a change of language shows at the next refresh.
// `Label` is the kind of label driven: a UI text or a text placed in the scene.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/References.h"
#include "game/events/LevelEvents.h"
#include "game/levels/LevelIndex.h"
#include "game/localization/LocalizationManager.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/util/TextFormat.h"

#include <string>

template <class Self, class Label>
class LevelIndexDisplayOf : public engine::Component {
public:
    static void DeclareFields(engine::Fields<Self>& f) { f("offset", &LevelIndexDisplayOf::offset); }

    int32_t offset = 0;

    void Awake() override {
        text = GetGameObject().template GetComponentInChildren<Label>();
        if (Label* label = text.Get())
            key = label->text;
        else
            engine::Log::Warning("[{}] {} has no {} on it or below it: no level number is shown", Self::StaticType().Name(),
                                 GetGameObject().Path(), Label::StaticType().Name());
        Ostra::Event<LevelTransitionStarted>::AddListener({this, &LevelIndexDisplayOf::OnLevelTransitionStarted});
    }
    void OnDestroy() override {
        Ostra::Event<LevelTransitionStarted>::RemoveListener({this, &LevelIndexDisplayOf::OnLevelTransitionStarted});
    }
    void OnEnable() override { Refresh(); }

    void Refresh() {
        Label* label = text.Get();
        if (!label) return;
        const int32_t index = GameState::Default().template Get<LevelIndexSavable>()->Value();
        label->text = TextFormat::Format(LocalizationManager::Localize(key), LevelIndex::Shown(index, offset));
    }

private:
    void OnLevelTransitionStarted(const LevelTransitionStarted&) { Refresh(); }

    engine::Ref<Label> text;
    std::string key;
};
