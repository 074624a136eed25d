#pragma once
// Binds a designer-set button to one of a component's actions. The action runs only while the
// component is alive, so a button that outlives its owner never calls into freed memory. A button
// the scene left unset is logged once, naming the owner and the field, and the screen goes on
// without that action.
//
//   BindClick(*this, playButton.Get(), [this] { Play(); }, "playButton");
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string_view>

void BindClick(const engine::Component& owner, engine::Button* button, std::function<void()> action,
               std::string_view field);
