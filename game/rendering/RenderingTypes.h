#pragma once
// Registers the screen effects' components and assets.
void RegisterRenderingTypes();
