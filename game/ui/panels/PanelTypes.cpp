/*
 * Adds the panel classes, and the buttons and helpers that go with them, to the engine's type
 * registry. The includes are here because each Add needs the full class, not just its name. A new
 * screen therefore takes two changes: its header above and its own Add line below.
 */
#include "game/ui/panels/PanelTypes.h"

#include "engine/core/Reflection.h"
#include "game/ui/panels/AdsMessages.h"
#include "game/ui/panels/AppVersionDisplay.h"
#include "game/ui/panels/AspectRatioScaler.h"
#include "game/ui/panels/BackToHomeButton.h"
#include "game/ui/panels/CollectibleRewardSubpanel.h"
#include "game/ui/panels/CurrencyRewardSubpanel.h"
#include "game/ui/panels/CurrencyPanel.h"
#include "game/ui/panels/FakeAdButton.h"
#include "game/ui/panels/FakeAdPanel.h"
#include "game/ui/panels/FakeAdsToggle.h"
#include "game/ui/panels/GainCurrencyButton.h"
#include "game/ui/panels/HideUI.h"
#include "game/ui/panels/HomePanel.h"
#include "game/ui/panels/HypercasualTemplateExample.h"
#include "game/ui/panels/IAPRestoreButton.h"
#include "game/ui/panels/LevelPanel.h"
#include "game/ui/panels/LevelSelectSlider.h"
#include "game/ui/panels/LevelSummaryPanel.h"
#include "game/ui/panels/LevelTransitionPanel.h"
#include "game/ui/panels/NoAdsButton.h"
#include "game/ui/panels/Panel.h"
#include "game/ui/panels/PolicyButton.h"
#include "game/ui/panels/PolicyPanel.h"
#include "game/ui/panels/RatePanel.h"
#include "game/ui/panels/ReviveButtonCurrency.h"
#include "game/ui/panels/RevivePanel.h"
#include "game/ui/panels/RewardPanel.h"
#include "game/ui/panels/RewardSubpanel.h"
#include "game/ui/panels/SafeArea.h"
#include "game/ui/panels/SettingsButton.h"
#include "game/ui/panels/SettingsPanel.h"
#include "game/ui/panels/SocialMediaButtons.h"
#include "game/ui/panels/TermsButton.h"

// Has to run before anything is loaded that refers to one of these types by name. It keeps no
// state of its own and checks nothing; a class left out of the list still compiles, so the
// omission shows only when something asks for it.
void RegisterPanelTypes() {
    // The base is registered in its own right, and this does not stand in for the panels derived
    // from it, which have their own lines.
    engine::TypeRegistry::Add<Panel>();
    engine::TypeRegistry::Add<AspectRatioScaler>();
    engine::TypeRegistry::Add<SafeArea>();
    engine::TypeRegistry::Add<HideUI>();
    engine::TypeRegistry::Add<HomePanel>();
    engine::TypeRegistry::Add<SettingsButton>();
    engine::TypeRegistry::Add<LevelSelectSlider>();
    engine::TypeRegistry::Add<LevelPanel>();
    engine::TypeRegistry::Add<LevelTransitionPanel>();
    engine::TypeRegistry::Add<LevelSummaryPanel>();
    engine::TypeRegistry::Add<RevivePanel>();
    engine::TypeRegistry::Add<ReviveButtonCurrency>();
    engine::TypeRegistry::Add<RewardSubpanel>();
    engine::TypeRegistry::Add<RewardPanel>();
    engine::TypeRegistry::Add<RatePanel>();
    engine::TypeRegistry::Add<CurrencyRewardSubpanel>();
    engine::TypeRegistry::Add<CollectibleRewardSubpanel>();
    engine::TypeRegistry::Add<BackToHomeButton>();
    engine::TypeRegistry::Add<SettingsPanel>();
    engine::TypeRegistry::Add<PolicyPanel>();
    // Its base LinkButton is not in the list: Url is pure virtual there, so no object of that
    // class can be made. Concrete link buttons are registered instead.
    engine::TypeRegistry::Add<PolicyButton>();
    engine::TypeRegistry::Add<TermsButton>();
    engine::TypeRegistry::Add<SocialMediaButtons>();
    engine::TypeRegistry::Add<AppVersionDisplay>();
    engine::TypeRegistry::Add<HypercasualTemplateExample>();
    engine::TypeRegistry::Add<CurrencyPanel>();
    engine::TypeRegistry::Add<GainCurrencyButton>();
    engine::TypeRegistry::Add<AdsMessages>();
    engine::TypeRegistry::Add<FakeAdPanel>();
    engine::TypeRegistry::Add<FakeAdButton>();
    engine::TypeRegistry::Add<FakeAdsToggle>();
    engine::TypeRegistry::Add<NoAdsButton>();
    engine::TypeRegistry::Add<IAPRestoreButton>();
}
