#pragma once
// The level flow's component and data-asset classes, registered by name for loading.
void RegisterLevelTypes();
