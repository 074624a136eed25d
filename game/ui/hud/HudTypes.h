#pragma once
// Registers the HUD widgets for loading by type name.
void RegisterHudTypes();
