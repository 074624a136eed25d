#pragma once
// Registers the audio module's component classes for loading by name.
namespace engine {
void RegisterAudioTypes();
}
