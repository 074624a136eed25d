#pragma once
// The collection screen: one section per collectible type, switched by tabs, and a large featured
// element showing the collectible last featured (CollectionElementFeatured). Its sections are
// filled the first time it opens; the back key and BackToHomeRequested close it.
#include "engine/core/References.h"
#include "game/events/MetaEvents.h"
#include "game/events/LevelEvents.h"
#include "game/events/PanelEvents.h"
#include "game/ui/panels/Panel.h"

#include <vector>

class CollectionElement;
class CollectionSection;

class CollectionPanel : public Panel {
    GF_TYPE(CollectionPanel, Panel)
public:
    static void DeclareFields(engine::Fields<CollectionPanel>& f) {
        f("sections", &CollectionPanel::sections)("featuredElement", &CollectionPanel::featuredElement);
    }

    std::vector<engine::Ref<CollectionSection>> sections;
    engine::Ref<CollectionElement> featuredElement;

    void Awake() override;
    void OnDestroy() override;
    void Show(bool shouldAnimate) override;

    bool IsInitialized() const { return isInitialized; }

private:
    void OnBackToHomeRequested(const BackToHomeRequested& e);
    void OnCollectionPanelRequested(const CollectionPanelRequested& e);
    void OnCollectionElementFeatured(const CollectionElementFeatured& e);

    bool isInitialized = false;
};
