#pragma once
// Static access to the one data asset of a class among the game's built-in resources. It is
// found by loading every asset of the class and never created: the designer provides it.
//
//   class KeyManager : public AssetSingleton<KeyManager> { GF_TYPE(KeyManager, engine::DataAsset) ... };
//   std::shared_ptr<KeyManager> keys = KeyManager::Instance();
#include "engine/core/AssetStore.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Errors.h"

#include <memory>
#include <vector>

template <class T>
class AssetSingleton : public engine::DataAsset {
public:
    // The one live asset of type T (or derived) in the current asset store, or null (the next
    // access searches again). Two or more candidates fail with engine::InvalidOperation.
    static std::shared_ptr<T> Instance();

private:
    // Weak: the asset store owns its assets.
    static inline std::weak_ptr<T> instance_;
};

template <class T>
std::shared_ptr<T> AssetSingleton<T>::Instance() {
    if (std::shared_ptr<T> cached = instance_.lock(); cached && cached->IsAlive()) return cached;
    engine::AssetStore* store = engine::AssetStore::Current();
    if (!store) return nullptr;
    const std::vector<std::shared_ptr<T>> found = store->LoadAll<T>();
    if (found.size() > 1)
        throw engine::InvalidOperation(T::StaticType().Name() + " is a singleton, but two assets are one: '" +
                                       found[0]->AssetPath() + "' and '" + found[1]->AssetPath() +
                                       "'; keep one " + T::StaticType().Name() + " asset among the game's assets");
    std::shared_ptr<T> one = found.empty() ? nullptr : found.front();
    instance_ = one;
    return one;
}
