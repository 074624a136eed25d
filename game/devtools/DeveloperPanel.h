#pragma once
// The testers' screen: shows on DeveloperPanelRequested and hides on BackToHomeRequested, both
// animated. What it holds (reset, mediation debugger, frame rate, level slider, effect tuning)
// is the designer's.
#include "game/events/LevelEvents.h"
#include "game/events/PanelEvents.h"
#include "game/ui/panels/Panel.h"

class DeveloperPanel : public Panel {
    GF_TYPE(DeveloperPanel, Panel)
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDeveloperPanelRequested(const DeveloperPanelRequested& e);
    void OnBackToHomeRequested(const BackToHomeRequested& e);
};
