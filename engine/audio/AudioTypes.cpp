/*
 * Puts AudioSource into the TypeRegistry; loading it by name depends on this call.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes() { TypeRegistry::Add<AudioSource>(); }

}  // namespace engine
