/*
 * Destroys the component's own game object, so the caller must not use either afterwards.
 */
#include "game/analytics/SDKRelatedObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void SDKRelatedObject::Destroy() { engine::DestroyImmediate(&GetGameObject()); }
