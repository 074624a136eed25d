/*
 * Ties the answer of an ad to the button that asked for it. Press sets asking_ and raises
 * AdRequested; as that event reaches the gain buttons, the presser moves its flag into
 * awaitingReward_ and the others clear theirs. OnAdFinished pays only where awaitingReward_ is
 * set.
 */
#include "game/ui/panels/GainCurrencyButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameState.h"
#include "game/ui/panels/ButtonBinding.h"
#include "game/util/TextFormat.h"

void GainCurrencyButton::Awake() {
    // The text is both format and output: "+{0}" with a gain of 100 becomes "+100", and the
    // placeholder is then gone.
    if (engine::Text* label = currencyGainLabel.Get()) label->SetText(TextFormat::Format(label->GetText(), Gain()));
    if (!currencyGain)
        engine::Log::Warning("[GainCurrencyButton] {}: currencyGain names no IntVariable; the button gives nothing.",
                             GetGameObject().Path());
    button = GetComponent<engine::Button>();
    BindClick(*this, button.Get(), [this] { Press(); }, "the Button on its object");
    Ostra::Event<AdRequested>::AddListener({this, &GainCurrencyButton::OnAdRequested});
    Ostra::Event<AdFinished>::AddListener({this, &GainCurrencyButton::OnAdFinished});
}

void GainCurrencyButton::OnDestroy() {
    Ostra::Event<AdRequested>::RemoveListener({this, &GainCurrencyButton::OnAdRequested});
    Ostra::Event<AdFinished>::RemoveListener({this, &GainCurrencyButton::OnAdFinished});
}

void GainCurrencyButton::OnEnable() {
    if (wasShown) AdLureShown{AdSourceId}.Invoke();
    wasShown = true;
}

void GainCurrencyButton::Press() {
    // Set before the event is raised, since OnAdRequested reads it on delivery.
    asking_ = true;
    AdRequested{AdType::Rewarded, AdSourceId, true}.Invoke();
}

// The latest "GainCurrency" request decides whose ad it is.
void GainCurrencyButton::OnAdRequested(const AdRequested& e) {
    if (e.SourceId != AdSourceId) return;
    // If button A asks and then button B, A's flag turns false here and B's true, so only B is
    // paid.
    awaitingReward_ = asking_;
    asking_ = false;
}

void GainCurrencyButton::OnAdFinished(const AdFinished& e) {
    if (e.SourceId != AdSourceId || !awaitingReward_) return;
    switch (e.AdResult) {
        case AdResult::Watched: {
            // Cleared along with the credit, so a second Watched for the same ad adds nothing.
            awaitingReward_ = false;
            GameState::Default().Get<CurrencySavable>()->Add(Gain());
            break;
        }
        // A close may be followed by a late reward from the SDK: still owed.
        case AdResult::Skipped: break;
        // Results such as NotReady or NoConnection end the claim without pay.
        default: awaitingReward_ = false;
    }
}
