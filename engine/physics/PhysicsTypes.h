#pragma once
// The physics components, registered by name for scene and template files.
namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine
