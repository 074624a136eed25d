#pragma once
// Ten named sound effects on one audio source (the one on its object), played on request at a
// given pitch while sound is on; nothing plays while it is off. Not muted during ads and no
// volume of its own: it is meant for controls and animations of the scene to call.
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "game/events/ComponentSingleton.h"

#include <memory>

class SFX : public ComponentSingleton<SFX> {
    GF_TYPE(SFX, engine::Component)
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static void DeclareFields(engine::Fields<SFX>& f) {
        f("itemLand1st", &SFX::itemLand1st)("itemLand2ndOK", &SFX::itemLand2ndOK)("itemLand2ndFAIL", &SFX::itemLand2ndFAIL)
         ("boxMoveOut", &SFX::boxMoveOut)("bonusMode", &SFX::bonusMode)("goldClick", &SFX::goldClick)
         ("goldLand", &SFX::goldLand)("victory", &SFX::victory)("defeat", &SFX::defeat)("uiButton", &SFX::uiButton);
    }

    void ItemLand1st(float pitch) { PlaySound(itemLand1st, pitch); }
    void ItemLand2ndOK(float pitch) { PlaySound(itemLand2ndOK, pitch); }
    void ItemLand2ndFAIL(float pitch) { PlaySound(itemLand2ndFAIL, pitch); }
    void BoxMoveOut(float pitch) { PlaySound(boxMoveOut, pitch); }
    void BonusMode(float pitch) { PlaySound(bonusMode, pitch); }
    void GoldClick(float pitch) { PlaySound(goldClick, pitch); }
    void GoldLand(float pitch) { PlaySound(goldLand, pitch); }
    void PlayVictory() { PlaySound(victory, 1); }
    void PlayDefeat() { PlaySound(defeat, 1); }
    void PlayUIButton() { PlaySound(uiButton, 1); }

    // Plays `clip` once at `pitch` on `source`, or on this object's source when none is given.
    void PlaySound(const Clip& clip, float pitch, engine::AudioSource* source = nullptr);

    void Awake() override;

    Clip itemLand1st, itemLand2ndOK, itemLand2ndFAIL, boxMoveOut, bonusMode, goldClick, goldLand, victory, defeat, uiButton;

private:
    engine::Ref<engine::AudioSource> audioSource;
};
