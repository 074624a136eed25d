#pragma once
// A floating picture: the first image below this object is the template.
#include "engine/ui/Image.h"
#include "game/ui/effects/FeedbackGraphic.h"

#include <string>

class FeedbackImage final : public FeedbackGraphic<engine::Image> {
    GF_TYPE(FeedbackImage, engine::Component)
public:
    static void DeclareFields(engine::Fields<FeedbackImage>& f) { DeclareGraphicFields(f); }

    engine::Image* Graphic() const override { return image.Get(); }

    using FeedbackGraphic::Show;
    // Shows the next copy with the picture `sprite` (a PNG under assets/).
    engine::Image* Show(const std::string& sprite, const glm::vec3& worldPosition);

protected:
    void FindGraphic() override;

private:
    engine::Ref<engine::Image> image;
};
