/*
 * Fills the label's own text, used as format, with the price once; a missing price gives 0.
 */
#include "game/ui/panels/ReviveButtonCurrency.h"

#include "game/util/TextFormat.h"

void ReviveButtonCurrency::Awake() {
    if (engine::Text* label = reviveCostLabel.Get())
        label->SetText(TextFormat::Format(label->GetText(), reviveCost ? reviveCost->Value : 0));
}
