#pragma once
// Registers every component and data-asset class of the engine and the game for loading.
namespace gatefall {
void RegisterAllTypes();
}
