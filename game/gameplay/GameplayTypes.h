#pragma once
// The ball game's component classes, registered by name for scene and template files.
void RegisterGameplayTypes();
