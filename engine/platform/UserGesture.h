#pragma once
// Whether the player has touched, clicked or pressed a key yet. Browsers keep sound and vibration
// off until the page's first gesture; a desktop or phone build has no such rule and answers yes.
namespace engine {

bool UserGestureSeen();

}  // namespace engine
