#pragma once
// Registers the shared tuning-value assets for loading by type name.
void RegisterUtilTypes();
