#pragma once
// Binds a switch to a stored on/off setting: the switch shows the stored value (which is not a
// change), and every change of the switch is stored, while the owner is alive.
//
//   BindToSetting(*toggle, GameSettings::Default().Get<FakeAdsSavable>(), *this);
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/persistence/SingleValueSavable.h"

#include <memory>

void BindToSetting(engine::Toggle& toggle, std::shared_ptr<SingleValueSavable<bool>> setting, const engine::Component& owner);
