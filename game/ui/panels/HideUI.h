#pragma once
// Hides a list of UI rectangles while it is enabled by shrinking them to nothing: they keep
// their layout and stay active, so they come back exactly where they were.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"

#include <vector>

class HideUI : public engine::Component {
    GF_TYPE(HideUI, engine::Component)
public:
    static void DeclareFields(engine::Fields<HideUI>& f) { f("hideItems", &HideUI::hideItems); }

    std::vector<engine::Ref<engine::RectTransform>> hideItems;

    void Hide();
    void Show();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ScaleItems(float scale);
};
