#pragma once
// A look laid over the whole picture with a blend weight, as a flash: the profile is a colour
// (its alpha is how strongly it covers at weight 1), the weight runs from 0 (no effect) to 1.
// The full-screen effects draw the strongest active volume; a volume at weight 0 costs nothing.
//
//   {"type": "PostProcessVolume", "fields": {"color": [1, 1, 1, 0.8]}}
#include "engine/core/Component.h"

#include <glm/vec4.hpp>

#include <vector>

namespace engine {

class PostProcessVolume : public Component {
    GF_TYPE(PostProcessVolume, Component)
public:
    static void DeclareFields(Fields<PostProcessVolume>& f) { f("weight", &PostProcessVolume::weight)("color", &PostProcessVolume::color); }

    float weight = 1.0f;
    glm::vec4 color{1.0f};

    // What the active volumes lay over the picture: the colour, and its cover (alpha × weight,
    // 0 to 1) of the strongest one. Cover 0 when none shows.
    struct Look {
        glm::vec3 color{0.0f};
        float cover = 0.0f;
    };
    static Look Strongest();

    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t activeSlot_ = -1;
};

}  // namespace engine
