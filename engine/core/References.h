/*
 * Loads, dumps and clones fields that point at something else. An object reference may name an
 * object that does not exist yet, so its Load only queues the look-up in the LoadContext, and the
 * field stays empty until RunDeferred. Data assets are loaded at once instead. Cloning turns
 * object references towards the copied hierarchy, while assets and templates are assigned as they
 * are.
 */
#pragma once
// Field codecs of references: scene objects, components and transforms by path within their file,
// data assets and templates by asset path.
#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace engine {

namespace detail {
GameObject* ResolveObjectPath(LoadContext& context, const std::string& path);
std::string ReadPath(const Json& value, LoadContext& context);
}  // namespace detail

template <class T>
struct FieldCodec<Ref<T>> {
    static void Load(const Json& v, Ref<T>& out, LoadContext& c) {
        out = nullptr;
        if (v.is_null()) return;
        const std::string path = detail::ReadPath(v, c);
        // The queued work writes through this address, so the field must not move before
        // RunDeferred. List elements qualify because the vector codec sizes its list before
        // loading any of them.
        Ref<T>* target = &out;
        c.Defer([target, path](LoadContext& context) {
            GameObject* object = detail::ResolveObjectPath(context, path);
            if constexpr (std::is_same_v<T, GameObject>) {
                *target = object;
            } else if constexpr (std::is_same_v<T, Transform>) {
                *target = &object->GetTransform();
            } else {
                T* component = object->GetComponent<T>();
                if (!component) context.Fail("object \"" + path + "\" has no " + T::StaticType().Name());
                *target = component;
            }
        });
    }
    static Json Dump(const Ref<T>& v) {
        T* target = v.Get();
        // A destroyed target dumps as null, just like a reference that was never set.
        if (!target) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return target->Path();
        else
            return target->GetGameObject().Path();
    }
    static void Clone(const Ref<T>& source, Ref<T>& target, CloneContext& c) {
        T* original = source.Get();
        // Start from the original: a target outside the cloned hierarchy is not in the map and
        // stays referenced.
        target = original;
        if (!original) return;
        if constexpr (std::is_same_v<T, Transform>) {
            // A transform is looked up through its game object, and the reference then takes the
            // copy's own transform.
            if (auto* copy = dynamic_cast<GameObject*>(c.Find(&original->GetGameObject())))
                target = &copy->GetTransform();
        } else if (Object* copy = c.Find(original)) {
            // The map holds plain Object pointers, so this cast relies on a clone having the class
            // of its original.
            target = static_cast<T*>(copy);
        }
    }
};

template <class T>
    requires std::is_base_of_v<DataAsset, T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Load(const Json& v, std::shared_ptr<T>& out, LoadContext& c) {
        out = nullptr;
        if (v.is_null()) return;
        const std::string path = detail::ReadPath(v, c);
        try {
            out = c.Assets()->template Load<T>(path);
        } catch (const ContentError& inner) {
            // Failing again here puts this file and field in front of the asset's own error.
            c.Fail("asset \"" + path + "\" cannot be used: " + inner.what());
        }
    }
    static Json Dump(const std::shared_ptr<T>& v) { return v ? Json(v->AssetPath()) : Json(nullptr); }
    static void Clone(const std::shared_ptr<T>& source, std::shared_ptr<T>& target, CloneContext&) { target = source; }
};

template <>
struct FieldCodec<TemplateRef> {
    static void Load(const Json& v, TemplateRef& out, LoadContext& c);
    static Json Dump(const TemplateRef& v) { return v ? Json(v->Path()) : Json(nullptr); }
    static void Clone(const TemplateRef& source, TemplateRef& target, CloneContext&) { target = source; }
};

}  // namespace engine
