#pragma once
// Registers the feedback components and assets for loading by type name.
void RegisterEffectsTypes();
