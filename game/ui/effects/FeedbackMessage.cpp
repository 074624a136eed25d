/*
 * Translates a key, picks one variant and writes it on the next pooled copy.
 */
#include "game/ui/effects/FeedbackMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/localization/LocalizationManager.h"

void FeedbackMessage::FindGraphic() { message = GetGameObject().GetComponentInChildren<engine::Text>(true); }

engine::Text* FeedbackMessage::Show(const std::string& key, const glm::vec3& worldPosition) {
    // Never empty: a key without a list of variants is a list of one.
    const auto variants = LocalizationManager::LocalizeArray(key);
    // Relies on Range leaving out its upper bound: three variants draw index 0, 1 or 2.
    return ShowRaw(variants[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(variants.size())))],
                   worldPosition);
}

engine::Text* FeedbackMessage::ShowRaw(const std::string& text, const glm::vec3& worldPosition) {
    // Qualified because this class's own Show hides the base one.
    engine::Text* copy = FeedbackGraphic::Show(worldPosition);
    if (copy) copy->SetText(text);
    return copy;
}
