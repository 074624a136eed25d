/*
 * Registers the one class, which must happen before content naming it loads.
 */
#include "game/localization/LocalizationTypes.h"

#include "engine/core/Reflection.h"
#include "game/localization/LocalizeText.h"

void RegisterLocalizationTypes() { engine::TypeRegistry::Add<LocalizeText>(); }
