#pragma once
// Static access to the one component of a class in the loaded scene. It is found by search and
// never created: the designer places it in the scene.
//
//   class GameManager : public ComponentSingleton<GameManager> { GF_TYPE(GameManager, engine::Component) ... };
//   GameManager* manager = GameManager::Instance();
#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <vector>

template <class T>
class ComponentSingleton : public engine::Component {
public:
    // The one live component of type T on the active objects of the active scene, or null (the
    // next access searches again). Two or more candidates fail with engine::InvalidOperation.
    static T* Instance();

private:
    // Empties itself when the component is destroyed.
    static inline engine::Ref<T> instance_;
};

template <class T>
T* ComponentSingleton<T>::Instance() {
    if (T* cached = instance_.Get(); cached && cached->GetGameObject().IsAlive()) return cached;
    const std::vector<T*> found = engine::FindObjectsOfType<T>();
    if (found.size() > 1)
        throw engine::InvalidOperation(T::StaticType().Name() + " is a singleton, but two objects have one: '" +
                                       found[0]->GetGameObject().Path() + "' and '" + found[1]->GetGameObject().Path() +
                                       "'; remove the component from all but one object of the scene");
    instance_ = found.empty() ? nullptr : found.front();
    return instance_.Get();
}
