#pragma once

namespace engine {

// Registers the data asset classes of the core (Theme) for loading by name.
void RegisterCoreTypes();

}  // namespace engine
