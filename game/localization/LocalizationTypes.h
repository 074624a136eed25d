#pragma once
// Registers the translated-label component for loading by type name.
void RegisterLocalizationTypes();
