#pragma once
// The start screen, where every level begins: its play button asks for the level stored in the
// player's progress, and it is where the player comes back to after every level and every back
// navigation. It shows only once the privacy policy has been accepted. A brand-new player skips
// it when `hideMenuAtLvl1` is set: the first level starts at once.
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/events/LevelEvents.h"
#include "game/events/PanelEvents.h"
#include "game/ui/panels/Panel.h"

class HomePanel : public Panel {
    GF_TYPE(HomePanel, Panel)
public:
    static void DeclareFields(engine::Fields<HomePanel>& f) {
        f("playButton", &HomePanel::playButton)("collectionButton", &HomePanel::collectionButton)
         ("hideMenuAtLvl1", &HomePanel::hideMenuAtLvl1);
    }

    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> collectionButton;
    // A player at the first level starts it without seeing the home screen.
    bool hideMenuAtLvl1 = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    // Shows the home screen, or starts the first level for a new player with the skip set.
    virtual void TryShow();

private:
    void Play();
    void OpenCollection();

    void OnPolicyAccepted(const PolicyAccepted& e);
    void OnLevelStarted(const LevelStarted& e);
    void OnLevelTransitionFinished(const LevelTransitionFinished& e);
    void OnBackToHomeRequested(const BackToHomeRequested& e);
    void OnCollectionPanelRequested(const CollectionPanelRequested& e);
    void OnSettingsPanelRequested(const SettingsPanelRequested& e);
    void OnDeveloperPanelRequested(const DeveloperPanelRequested& e);
};
