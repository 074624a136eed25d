#pragma once
// Registers the collection screen's classes for loading.
void RegisterCollectionTypes();
