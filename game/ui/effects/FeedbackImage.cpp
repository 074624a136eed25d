/*
 * Puts the requested picture on the copy the base class has just shown, and passes on null when
 * there is none.
 */
#include "game/ui/effects/FeedbackImage.h"

#include "engine/core/GameObject.h"

void FeedbackImage::FindGraphic() { image = GetGameObject().GetComponentInChildren<engine::Image>(true); }

engine::Image* FeedbackImage::Show(const std::string& sprite, const glm::vec3& worldPosition) {
    engine::Image* copy = Show(worldPosition);
    if (copy) copy->sprite = sprite;
    return copy;
}
