#pragma once
// Registers the input module's component classes for loading by name.
void RegisterInputTypes();
