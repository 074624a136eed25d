#pragma once
// Registers the screens of the shell and their companions for loading by name.
void RegisterPanelTypes();
