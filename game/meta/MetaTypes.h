#pragma once
// Registers the collectible and collection classes for loading.
void RegisterMetaTypes();
