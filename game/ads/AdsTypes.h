#pragma once
// Registers the ad and purchase components for loading.
void RegisterAdsTypes();
