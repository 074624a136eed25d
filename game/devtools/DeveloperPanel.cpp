/*
 * Links two bus events to the panel's show and hide for as long as the component lives.
 */
#include "game/devtools/DeveloperPanel.h"

void DeveloperPanel::Awake() {
    Ostra::Event<DeveloperPanelRequested>::AddListener({this, &DeveloperPanel::OnDeveloperPanelRequested});
    Ostra::Event<BackToHomeRequested>::AddListener({this, &DeveloperPanel::OnBackToHomeRequested});
}

// Member callbacks do not own their target, so both listeners must be removed before the panel is
// gone.
void DeveloperPanel::OnDestroy() {
    Ostra::Event<DeveloperPanelRequested>::RemoveListener({this, &DeveloperPanel::OnDeveloperPanelRequested});
    Ostra::Event<BackToHomeRequested>::RemoveListener({this, &DeveloperPanel::OnBackToHomeRequested});
}

void DeveloperPanel::OnDeveloperPanelRequested(const DeveloperPanelRequested&) { Show(true); }

void DeveloperPanel::OnBackToHomeRequested(const BackToHomeRequested&) { Hide(true); }
