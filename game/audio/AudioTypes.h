#pragma once
// Registers the sound and haptics components for loading by type name.
void RegisterGameAudioTypes();
