#pragma once
// A floating text: the first text below this object is the template. A key whose translation is
// a list of variants shows one of them, picked at random.
#include "engine/ui/Text.h"
#include "game/ui/effects/FeedbackGraphic.h"

#include <string>

class FeedbackMessage : public FeedbackGraphic<engine::Text> {
    GF_TYPE(FeedbackMessage, engine::Component)
public:
    static void DeclareFields(engine::Fields<FeedbackMessage>& f) { DeclareGraphicFields(f); }

    engine::Text* Graphic() const override { return message.Get(); }

    // The translation of `key` (a random one of its variants).
    engine::Text* Show(const std::string& key, const glm::vec3& worldPosition);
    // `text` as it is.
    engine::Text* ShowRaw(const std::string& text, const glm::vec3& worldPosition);

protected:
    void FindGraphic() override;

private:
    engine::Ref<engine::Text> message;
};
