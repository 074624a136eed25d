// The collection screen: filled the first time it opens (the currency section shown, its first
// collectible featured), never again; slots beyond the collectibles hidden and collectibles beyond
// the slots left out with one warning; tabs switching sections; locked elements featured with
// their lock; unlocks refreshing every element; titles by key; the back key closing it.
#include "game/events/InputEvents.h"
#include "game/events/LevelEvents.h"
#include "game/events/PanelEvents.h"
#include "game/meta/BallSkin.h"
#include "game/persistence/BallSkinSavable.h"
#include "game/ui/collection/UseCollectibleButton.h"
#include "tests/game/ui/collection/CollectionFixture.h"

#include <gmock/gmock.h>

namespace collection_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = CollectibleType;

TEST_F(CollectionScreenTest, TheFirstOpeningFillsEverySectionAndFeaturesTheFirstCurrencyBall) {
    // Three slots for the two starter balls leave one spare, while the other two sections fit
    // exactly.
    MakeScreen({{Type::None, 3}, {Type::RewardProgress, 2}, {Type::Currency, 3}});
    CollectionPanelRequested{}.Invoke();
    EXPECT_TRUE(panel->IsInitialized());
    EXPECT_THAT(Slots(Type::None), ElementsAre("ClassicBall", "SkyBall", "-")) << "starters are never locked; a spare slot hides";
    EXPECT_THAT(Slots(Type::RewardProgress), ElementsAre("GoldenBall*", "StarBall*"));
    EXPECT_THAT(Slots(Type::Currency), ElementsAre("MintBall*", "CoralBall*", "NightBall*"));
    // Only one section is visible, yet the three lists above were complete: opening fills the
    // hidden sections too, not just the one on show.
    EXPECT_TRUE(sections[Type::Currency]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(sections[Type::None]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(sections[Type::RewardProgress]->GetGameObject().ActiveSelf());
    EXPECT_THAT(Featured(), ElementsAre("MintBall"));
    EXPECT_EQ(FeaturedOf(*featured), "MintBall");
    EXPECT_TRUE(featured->lockIcon->ActiveSelf()) << "the featured element shows the lock too";
    EXPECT_EQ(featured->previewImage->Picture(), Find("MintBall")->AuthoredPreview());
    EXPECT_EQ(featured->previewImage->color, featured->lockedColor);
    EXPECT_EQ(sections[Type::Currency]->titleText->text, "Shop") << "the translation of CollectionSectionCurrency";

    BackToHomeRequested{}.Invoke();
    Seconds(0.5f);
    // The first opening has already featured MintBall; clearing here lets the empty list below
    // speak for the second opening alone.
    events.clear();
    CollectionPanelRequested{}.Invoke();
    EXPECT_TRUE(panel->IsShown());
    EXPECT_THAT(Featured(), IsEmpty()) << "a second opening neither refills nor features";
}

TEST_F(CollectionScreenTest, MoreCollectiblesThanSlotsShowWhatFitsAndWarnOnceNamingTheRest) {
    // Two slots for three currency balls: NightBall comes third in the section's order, so it is
    // the one left out and named in the warning.
    MakeScreen({{Type::Currency, 2}});
    CollectionPanelRequested{}.Invoke();
    EXPECT_THAT(Slots(Type::Currency), ElementsAre("MintBall*", "CoralBall*"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("NightBall", engine::LogLevel::Warning));
}

TEST_F(CollectionScreenTest, TabsSwitchSectionsEachFeaturingItsFirstCollectible) {
    MakeScreen({{Type::None, 2}, {Type::RewardProgress, 2}, {Type::Currency, 3}});
    CollectionPanelRequested{}.Invoke();
    EXPECT_TRUE(tabs[Type::Currency]->IsOn());
    EXPECT_FALSE(tabs[Type::RewardProgress]->IsOn());
    // Opening featured MintBall, so the trace is emptied before the tabs are tried; the lists
    // below then start with GoldenBall.
    events.clear();

    tabs[Type::RewardProgress]->SetIsOn(true);
    EXPECT_TRUE(sections[Type::RewardProgress]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(sections[Type::Currency]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tabs[Type::Currency]->IsOn()) << "the tabs exclude one another";
    tabs[Type::RewardProgress]->SetIsOn(false);  // the tab that is on stays on, and raises nothing
    EXPECT_TRUE(tabs[Type::RewardProgress]->IsOn());
    tabs[Type::None]->SetIsOn(true);
    // Two entries for three calls of SetIsOn, since the refused switch-off in between adds none.
    EXPECT_THAT(Trace({"CollectionSectionChanged"}),
                ElementsAre("CollectionSectionChanged {Type:RewardProgress}", "CollectionSectionChanged {Type:None}"));
    EXPECT_THAT(Featured(), ElementsAre("GoldenBall", "ClassicBall"));
    EXPECT_EQ(FeaturedOf(*featured), "ClassicBall");
    // The lock has to go off again here: GoldenBall, featured just before, is locked, and
    // ClassicBall is a starter.
    EXPECT_FALSE(featured->lockIcon->ActiveSelf());

    // Raised by hand with no collectible, which shows that the featured element follows the event
    // itself and does not depend on a section having sent it.
    CollectionElementFeatured{nullptr}.Invoke();
    EXPECT_EQ(FeaturedOf(*featured), "-") << "featuring none (an empty section) hides the featured element";
}

TEST_F(CollectionScreenTest, PressingAnElementFeaturesItAndOnlyItsBorderShows) {
    MakeScreen({{Type::Currency, 3}});
    CollectionPanelRequested{}.Invoke();
    // The section's order is MintBall, CoralBall, NightBall, so index 1 is CoralBall.
    CollectionElement& coral = *sections[Type::Currency]->elements[1];
    coral.GetGameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(FeaturedOf(*featured), "CoralBall");
    EXPECT_TRUE(coral.featuredBorder->ActiveSelf());
    // Slot 0 holds MintBall, which the opening featured, so this checks that featuring another
    // ball takes the border away from the previous one.
    EXPECT_FALSE(sections[Type::Currency]->elements[0]->featuredBorder->ActiveSelf());
    // Being locked does not keep a ball from being featured; the lock is simply shown with it.
    EXPECT_TRUE(featured->lockIcon->ActiveSelf());
}

TEST_F(CollectionScreenTest, AnUnlockRefreshesEveryElementAtOnce) {
    MakeScreen({{Type::Currency, 3}});
    CollectionPanelRequested{}.Invoke();
    Find("CoralBall")->Unlock();
    // No frame runs between the unlock and this check, so the slots have to refresh within the
    // call to Unlock.
    EXPECT_THAT(Slots(Type::Currency), ElementsAre("MintBall*", "CoralBall", "NightBall*"));
    // White replaces the lockedColor tint that a locked preview carries.
    EXPECT_EQ(sections[Type::Currency]->elements[1]->previewImage->color, glm::vec4(1.0f));
}

TEST_F(CollectionScreenTest, TheBackKeyWhileShownAsksForHomeWhichClosesTheScreen) {
    MakeScreen({{Type::Currency, 3}});
    // Pressed before the panel has ever been opened; the empty trace shows that a hidden panel
    // leaves the key alone.
    EscapeClicked{}.Invoke();
    EXPECT_THAT(Trace({"BackToHomeRequested"}), IsEmpty()) << "hidden, it does not answer the back key";
    CollectionPanelRequested{}.Invoke();
    Seconds(0.5f);
    EscapeClicked{}.Invoke();
    Seconds(0.5f);
    // The trace has been running since MakeScreen, so the single entry covers both key presses and
    // belongs to the second.
    EXPECT_THAT(Trace({"BackToHomeRequested"}), ElementsAre("BackToHomeRequested"));
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(CollectionScreenTest, UseIsOfferedForAnUnlockedFeaturedBallAndMarksItInUse) {
    MakeScreen({{Type::None, 2}, {Type::Currency, 3}});
    UseCollectibleButton* use = nullptr;
    engine::GameObject* inUse = nullptr;
    // Built after the screen but before it opens, so the button is already there when the opening
    // features MintBall.
    Build("Use", [&](engine::GameObject& o) {
        o.AddComponent<engine::Button>();
        use = o.AddComponent<UseCollectibleButton>();
        // Created without a parent and not under the button, because the two show in turn and a
        // child would disappear along with the hidden button.
        inUse = ActiveScene().CreateGameObject("InUse");
        use->inUseMark = inUse;
    }, &panel->content->GetTransform());
    CollectionPanelRequested{}.Invoke();
    EXPECT_FALSE(use->GetGameObject().ActiveSelf()) << "the featured MintBall is locked";
    // Both are hidden for a locked ball: it can neither be used nor be the one in use.
    EXPECT_FALSE(inUse->ActiveSelf());

    tabs[Type::None]->SetIsOn(true);  // features ClassicBall
    ASSERT_TRUE(use->GetGameObject().ActiveSelf());
    use->GetGameObject().GetComponent<engine::Button>()->Press();
    // The press writes the id to the saved state, so the choice is part of the save and not only
    // of the screen.
    EXPECT_EQ(GameState::Default().Get<BallSkinSavable>()->Value(), "ClassicBall");
    EXPECT_FALSE(use->GetGameObject().ActiveSelf());
    EXPECT_TRUE(inUse->ActiveSelf());

    // SkyBall is a starter too and never locked, so the button comes back, while ClassicBall
    // remains the ball in use.
    sections[Type::None]->elements[1]->GetGameObject().GetComponent<engine::Button>()->Press();  // SkyBall
    EXPECT_TRUE(use->GetGameObject().ActiveSelf());
    EXPECT_FALSE(inUse->ActiveSelf()) << "the featured one is not the one in use";
}

}  // namespace
}  // namespace collection_test
