/*
 * Turns a press into a rewarded ad request, and an earned reward into a wallet credit under the
 * same source id. Awake prepares the label, the button and the request that Press relies on.
 */
#include "game/ui/panels/GainCurrencyButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/economy/Wallet.h"
#include "game/ui/panels/ButtonBinding.h"
#include "game/util/TextFormat.h"

void GainCurrencyButton::Awake() {
    // The result replaces its own format, so this works only once per label; without currencyGain
    // it shows 0.
    if (engine::Text* label = currencyGainLabel.Get()) label->SetText(TextFormat::Format(label->GetText(), Gain()));
    if (!currencyGain)
        engine::Log::Warning("[GainCurrencyButton] {}: currencyGain names no IntVariable; the button gives nothing.",
                             GetGameObject().Path());
    button = GetComponent<engine::Button>();
    BindClick(*this, button.Get(), [this] { Press(); }, "the Button on its object");
    gainAd_ = std::make_unique<RewardedAdRequest>(*this, AdSourceId);
}

void GainCurrencyButton::OnDestroy() { gainAd_.reset(); }

void GainCurrencyButton::OnEnable() {
    // The first enabling is not reported, only later ones.
    if (wasShown) AdLureShown{AdSourceId}.Invoke();
    wasShown = true;
}

void GainCurrencyButton::Press() {
    gainAd_->Request([this](bool earned) {
        // An ad that ends unearned pays nothing.
        if (earned) PayOut();
    });
}

void GainCurrencyButton::PayOut() {
    // Played first: the balance counts the coins as they land.
    if (UIAnimation* animation = currencyAnimation.Get()) animation->Play();
    Wallet::Credit(Gain(), AdSourceId);
}
