/*
 * Polls in Update, so the event goes out during the frame that sees the press.
 */
#include "game/input/EscapeManager.h"

#include "engine/input/Input.h"
#include "game/events/InputEvents.h"

void EscapeManager::Update() {
    if (engine::Input::BackKeyDown()) EscapeClicked{}.Invoke();
}
