#pragma once
// Registers the local ad network's settings asset for loading.
namespace engine {
void RegisterAdsTypes();
}
