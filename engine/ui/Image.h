#pragma once
// A flat shape or a picture filling the element's rectangle: a rectangle, a rounded rectangle,
// a circle (the largest that fits), or a sprite from a PNG under assets/ (stretched, or sliced in
// nine so that its corners keep their size). A drop shadow and an outline come in the same draw.
// Filled images show part of themselves (progress bars): the shape shortens from its origin
// side, a sprite is cut.
//
//   {"type": "Image", "fields": {"color": [1, 0.8, 0.2, 1], "shape": "RoundedRect", "cornerRadius": 48,
//                                "shadowColor": [0.8, 0.45, 0.1, 1], "shadowOffset": [0, -14]}}
#include "engine/ui/Graphic.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace engine {

class Texture;

enum class ImageShape { Rect, RoundedRect, Circle, Sprite };
GF_ENUM_NAMES(ImageShape, Rect, RoundedRect, Circle, Sprite)

// Simple: the whole image; Sliced: nine-slice by `border`; Filled: `fillAmount` of it.
enum class ImageType { Simple, Sliced, Filled };
GF_ENUM_NAMES(ImageType, Simple, Sliced, Filled)

enum class FillMethod { Horizontal, Vertical };
GF_ENUM_NAMES(FillMethod, Horizontal, Vertical)

class Image : public Graphic {
    GF_TYPE(Image, Graphic)
public:
    static void DeclareFields(Fields<Image>& f) {
        f("shape", &Image::shape)("cornerRadius", &Image::cornerRadius)("sprite", &Image::sprite)
         ("imageType", &Image::imageType)("border", &Image::border)("borderScale", &Image::borderScale)
         ("fillMethod", &Image::fillMethod)("fillOrigin", &Image::fillOrigin)("fillAmount", &Image::fillAmount)
         ("shadowColor", &Image::shadowColor)("shadowOffset", &Image::shadowOffset)
         ("outlineColor", &Image::outlineColor)("outlineWidth", &Image::outlineWidth);
    }

    ImageShape shape = ImageShape::Rect;
    // RoundedRect: canvas units, at most half the shorter side.
    float cornerRadius = 24.0f;
    // Sprite: a PNG under assets/, e.g. "sprites/coin.png"; tinted by the colour.
    std::string sprite;
    ImageType imageType = ImageType::Simple;
    // Sliced: the sprite's unstretched edges in its pixels: left, bottom, right, top.
    glm::vec4 border{0.0f};
    // Sliced: canvas units per sprite pixel of the border.
    float borderScale = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0 fills from the left (bottom), 1 from the right (top).
    int32_t fillOrigin = 0;
    // Filled: 0..1.
    float fillAmount = 1.0f;
    // Drawn under the shape, moved by `shadowOffset` canvas units; alpha 0: no shadow. The shadow
    // stays where it is while a pressed button sinks onto it.
    glm::vec4 shadowColor{0.0f};
    glm::vec2 shadowOffset{0.0f, -12.0f};
    // A ring of `outlineWidth` canvas units round the shape; 0: none.
    glm::vec4 outlineColor{1.0f};
    float outlineWidth = 0.0f;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    void Draw(DrawList& list, const UIDrawState& state) override;

private:
    void DrawSprite(DrawList& list, const UIDrawState& state, const UIRect& full, const UIRect& shown);

    std::shared_ptr<Texture> texture_;
    std::string loadedSprite_;
};

}  // namespace engine
