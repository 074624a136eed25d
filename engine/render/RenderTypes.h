#pragma once
// Registers the render module's component classes for loading by name.
namespace engine {
void RegisterRenderTypes();
}
