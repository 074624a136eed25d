#pragma once
// The engine systems every run of the game has (the play session, the level validator), added in
// the order their frame phases need: input first, then physics, tweens and drawing.
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace gatefall {

void AddGameSystems(engine::Runtime& runtime);

// The screen effects of assets/rendering/postprocessing.json after the main camera's scene, when
// the run draws and the file exists. Throws ContentError for a bad file.
void AddScreenEffects(engine::Runtime& runtime, engine::RenderSystem& render);
// For one run (the --screen-effects option): "shipped" leaves them, "all" switches every effect
// on with its shipped parameters and keeps them on however slow the frames, "off" draws none.
void UseScreenEffects(engine::Runtime& runtime, const std::string& mode);

// The ad network a desktop build shows ads from, configured by assets/ads/local-ad-network.json
// (without the file it knows no key, and ads stay off). Added after the input system: while an ad
// is on screen it takes the pointer and the back key. Throws ContentError for a bad settings file.
void AddLocalAdNetwork(engine::Runtime& runtime);

}  // namespace gatefall
