/*
 * Makes the label translator and the screen mirror known to the engine's type registry.
 */
#include "game/localization/LocalizationTypes.h"

#include "engine/core/Reflection.h"
#include "game/localization/LocalizeText.h"
#include "game/localization/RightToLeftMirror.h"

void RegisterLocalizationTypes() {
    engine::TypeRegistry::Add<LocalizeText>();
    engine::TypeRegistry::Add<RightToLeftMirror>();
}
