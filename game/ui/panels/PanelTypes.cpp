#include "game/ui/panels/PanelTypes.h"

#include "engine/core/Reflection.h"
#include "game/ui/panels/AppVersionDisplay.h"
#include "game/ui/panels/AspectRatioScaler.h"
#include "game/ui/panels/BackToHomeButton.h"
#include "game/ui/panels/HideUI.h"
#include "game/ui/panels/HomePanel.h"
#include "game/ui/panels/HypercasualTemplateExample.h"
#include "game/ui/panels/LevelPanel.h"
#include "game/ui/panels/LevelSelectSlider.h"
#include "game/ui/panels/LevelTransitionPanel.h"
#include "game/ui/panels/Panel.h"
#include "game/ui/panels/PolicyButton.h"
#include "game/ui/panels/PolicyPanel.h"
#include "game/ui/panels/SafeArea.h"
#include "game/ui/panels/SettingsButton.h"
#include "game/ui/panels/SettingsPanel.h"
#include "game/ui/panels/SocialMediaButtons.h"
#include "game/ui/panels/TermsButton.h"

void RegisterPanelTypes() {
    engine::TypeRegistry::Add<Panel>();
    engine::TypeRegistry::Add<AspectRatioScaler>();
    engine::TypeRegistry::Add<SafeArea>();
    engine::TypeRegistry::Add<HideUI>();
    engine::TypeRegistry::Add<HomePanel>();
    engine::TypeRegistry::Add<SettingsButton>();
    engine::TypeRegistry::Add<LevelSelectSlider>();
    engine::TypeRegistry::Add<LevelPanel>();
    engine::TypeRegistry::Add<LevelTransitionPanel>();
    engine::TypeRegistry::Add<BackToHomeButton>();
    engine::TypeRegistry::Add<SettingsPanel>();
    engine::TypeRegistry::Add<PolicyPanel>();
    engine::TypeRegistry::Add<PolicyButton>();
    engine::TypeRegistry::Add<TermsButton>();
    engine::TypeRegistry::Add<SocialMediaButtons>();
    engine::TypeRegistry::Add<AppVersionDisplay>();
    engine::TypeRegistry::Add<HypercasualTemplateExample>();
}
