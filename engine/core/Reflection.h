#pragma once
// Designer-set fields, declared once per class. The one declaration drives loading from JSON,
// cloning by Instantiate, the debug dump and the named-member look-up.
//
//   class BallsSpawner : public engine::Component {
//       GF_TYPE(BallsSpawner, engine::Component)
//   public:
//       static void DeclareFields(engine::Fields<BallsSpawner>& f) {
//           f("spawnInterval", &BallsSpawner::spawnInterval)("ballTemplate", &BallsSpawner::ballTemplate);
//       }
//       float spawnInterval = 1;
//       engine::TemplateRef ballTemplate;
//   };
#include "engine/core/Enum.h"
#include "engine/core/Errors.h"
#include "engine/core/JsonText.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class AssetStore;
class GameObject;
class LoadContext;
class CloneContext;
class TypeInfo;

struct FieldInfo {
    std::string name;
    std::function<void(void* object, const Json& value, LoadContext& context)> load;
    std::function<Json(const void* object)> dump;
    std::function<void(const void* source, void* target, CloneContext& context)> clone;
};

// How one kind of field value loads, dumps and clones. Specialised below and beside the types
// that need it (references, assets, templates).
template <class T, class Enable = void>
struct FieldCodec;

template <class T>
class Fields {
public:
    explicit Fields(std::vector<FieldInfo>& out) : out_(out) {}

    template <class M, class Owner>
        requires std::is_base_of_v<Owner, T>
    Fields& operator()(std::string name, M Owner::*member) {
        out_.push_back(FieldInfo{
            std::move(name),
            [member](void* object, const Json& value, LoadContext& context) {
                FieldCodec<M>::Load(value, static_cast<T*>(object)->*member, context);
            },
            [member](const void* object) { return FieldCodec<M>::Dump(static_cast<const T*>(object)->*member); },
            [member](const void* source, void* target, CloneContext& context) {
                FieldCodec<M>::Clone(static_cast<const T*>(source)->*member, static_cast<T*>(target)->*member, context);
            }});
        return *this;
    }

private:
    std::vector<FieldInfo>& out_;
};

// Lifecycle hooks a component class overrides, found at compile time so that the frame loop
// only calls components that have something to do.
enum Hook : uint32_t {
    HookUpdate = 1u << 0,
    HookLateUpdate = 1u << 1,
    HookFixedUpdate = 1u << 2,
};

class TypeInfo {
public:
    const std::string& Name() const { return name_; }
    const TypeInfo* Base() const { return base_; }
    // Fields of this class only; AllFields() walks the base classes first.
    const std::vector<FieldInfo>& OwnFields() const { return fields_; }
    std::vector<const FieldInfo*> AllFields() const;
    const FieldInfo* FindField(std::string_view name) const;
    bool IsA(const TypeInfo& other) const;
    uint32_t Hooks() const { return hooks_; }
    // Empty for abstract classes.
    const std::function<std::unique_ptr<Object>()>& Factory() const { return factory_; }

    template <class T, class Base>
    static TypeInfo Make(std::string name);

private:
    std::string name_;
    const TypeInfo* base_ = nullptr;
    std::vector<FieldInfo> fields_;
    uint32_t hooks_ = 0;
    std::function<std::unique_ptr<Object>()> factory_;
};

// Type names for loading: component and data-asset classes the game registers at start.
class TypeRegistry {
public:
    static void Add(const TypeInfo& type);
    template <class T> static void Add() { Add(T::StaticType()); }
    static const TypeInfo* Find(std::string_view name);

private:
    static std::map<std::string, const TypeInfo*, std::less<>>& Types();
};

// Context of one file being loaded: where we are (for messages) and what references remain.
class LoadContext {
public:
    LoadContext(std::string file, AssetStore* assets) : file_(std::move(file)), assets_(assets) {}

    const std::string& File() const { return file_; }
    AssetStore* Assets() const { return assets_; }

    // The JSON place being read, e.g. "objects[2].components[0].fields.countBalls".
    std::string Place() const;
    void Push(std::string step) { place_.push_back(std::move(step)); }
    void Pop() { place_.pop_back(); }

    [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(file_, Place(), problem); }

    // Work that needs every object of the file to exist (references by path); it runs with the
    // place it was queued at, so that its messages point at the right field.
    void Defer(std::function<void(LoadContext&)> work);
    void RunDeferred();

    // Resolves "Root/Child/Grandchild" among the file's own top-level objects.
    std::function<GameObject*(std::string_view path)> findObject;

private:
    std::string file_;
    AssetStore* assets_;
    std::vector<std::string> place_;
    std::vector<std::pair<std::vector<std::string>, std::function<void(LoadContext&)>>> deferred_;
};

// Scoped step of the place in a LoadContext.
class LoadPlace {
public:
    LoadPlace(LoadContext& context, std::string step) : context_(context) { context_.Push(std::move(step)); }
    ~LoadPlace() { context_.Pop(); }
    LoadPlace(const LoadPlace&) = delete;
    LoadPlace& operator=(const LoadPlace&) = delete;

private:
    LoadContext& context_;
};

// Maps objects of an original hierarchy to their clones, so references inside it follow the copy.
class CloneContext {
public:
    void Map(const Object* original, Object* clone) { map_[original] = clone; }
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }

private:
    std::map<const Object*, Object*> map_;
};

// Loads every field named in `fields` (a JSON object) into `object`; unknown names are errors.
void LoadFields(const TypeInfo& type, void* object, const Json& fields, LoadContext& context);
Json DumpFields(const TypeInfo& type, const void* object);
void CloneFields(const TypeInfo& type, const void* source, void* target, CloneContext& context);

// ---- codecs of plain values ----

namespace detail {
[[noreturn]] void WrongKind(LoadContext& context, const char* expected, const Json& value);
// A number of content for a float field: finite and within a float's range.
float ReadFloat(const Json& value, LoadContext& context);
// A number of content for a double field: finite.
double ReadDouble(const Json& value, LoadContext& context);
template <int N> void LoadFloats(const Json& value, float* out, LoadContext& context);
}  // namespace detail

template <class T>
struct PlainCodec {
    static void Clone(const T& source, T& target, CloneContext&) { target = source; }
};

template <>
struct FieldCodec<bool> : PlainCodec<bool> {
    static void Load(const Json& v, bool& out, LoadContext& c) {
        if (!v.is_boolean()) detail::WrongKind(c, "true or false", v);
        out = v.get<bool>();
    }
    static Json Dump(bool v) { return v; }
};

template <>
struct FieldCodec<int32_t> : PlainCodec<int32_t> {
    static void Load(const Json& v, int32_t& out, LoadContext& c);
    static Json Dump(int32_t v) { return v; }
};

template <>
struct FieldCodec<float> : PlainCodec<float> {
    static void Load(const Json& v, float& out, LoadContext& c) { out = detail::ReadFloat(v, c); }
    static Json Dump(float v) { return v; }
};

template <>
struct FieldCodec<double> : PlainCodec<double> {
    static void Load(const Json& v, double& out, LoadContext& c) { out = detail::ReadDouble(v, c); }
    static Json Dump(double v) { return v; }
};

template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {
    static void Load(const Json& v, std::string& out, LoadContext& c) {
        if (!v.is_string()) detail::WrongKind(c, "a text", v);
        out = v.get<std::string>();
    }
    static Json Dump(const std::string& v) { return v; }
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> : PlainCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Load(const Json& v, V& out, LoadContext& c) { detail::LoadFloats<N>(v, &out[0], c); }
    static Json Dump(const V& v) {
        Json a = Json::array();
        for (glm::length_t i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
};

// Rotations are written as Euler angles in degrees: a number (about z, the game's plane) or [x, y, z].
template <>
struct FieldCodec<glm::quat> : PlainCodec<glm::quat> {
    static void Load(const Json& v, glm::quat& out, LoadContext& c);
    static Json Dump(const glm::quat& q);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<NamedEnum<E>>> : PlainCodec<E> {
    static void Load(const Json& v, E& out, LoadContext& c) {
        if (v.is_string()) {
            if (auto parsed = ParseEnum<E>(v.get<std::string>())) {
                out = *parsed;
                return;
            }
        }
        std::string names;
        for (const auto& entry : AllEnumEntries<E>()) names += (names.empty() ? "" : ", ") + std::string(entry.name);
        c.Fail("expected one of " + names + ", found " + JsonText::Quote(v));
    }
    static Json Dump(E v) { return std::string(EnumName(v)); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Load(const Json& v, std::vector<T>& out, LoadContext& c) {
        if (!v.is_array()) detail::WrongKind(c, "a list", v);
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            LoadPlace place(c, "[" + std::to_string(i) + "]");
            FieldCodec<T>::Load(v[i], out[i], c);
        }
    }
    static Json Dump(const std::vector<T>& v) {
        Json a = Json::array();
        for (const auto& item : v) a.push_back(FieldCodec<T>::Dump(item));
        return a;
    }
    static void Clone(const std::vector<T>& source, std::vector<T>& target, CloneContext& c) {
        target.resize(source.size());
        for (size_t i = 0; i < source.size(); ++i) FieldCodec<T>::Clone(source[i], target[i], c);
    }
};

// Named values (a theme's palette): a JSON object whose keys are the names.
template <class T>
struct FieldCodec<std::map<std::string, T>> {
    static void Load(const Json& v, std::map<std::string, T>& out, LoadContext& c) {
        if (!v.is_object()) detail::WrongKind(c, "an object of named values", v);
        out.clear();
        for (const auto& [name, item] : v.items()) {
            LoadPlace place(c, name);
            FieldCodec<T>::Load(item, out[name], c);
        }
    }
    static Json Dump(const std::map<std::string, T>& v) {
        Json o = Json::object();
        for (const auto& [name, item] : v) o[name] = FieldCodec<T>::Dump(item);
        return o;
    }
    static void Clone(const std::map<std::string, T>& source, std::map<std::string, T>& target, CloneContext& c) {
        target.clear();
        for (const auto& [name, item] : source) FieldCodec<T>::Clone(item, target[name], c);
    }
};

// Plain structs that declare their own fields (ranges, curve keys): loaded as nested JSON objects.
template <class T>
concept ReflectedStruct = requires(Fields<T>& f) { T::DeclareFields(f); } && !std::is_base_of_v<Object, T>;

template <ReflectedStruct T>
const std::vector<FieldInfo>& StructFields() {
    static const std::vector<FieldInfo> fields = [] {
        std::vector<FieldInfo> out;
        Fields<T> builder(out);
        T::DeclareFields(builder);
        return out;
    }();
    return fields;
}

void LoadStructFields(const std::vector<FieldInfo>& fields, void* object, const Json& value, LoadContext& context);

template <ReflectedStruct T>
struct FieldCodec<T> {
    static void Load(const Json& v, T& out, LoadContext& c) { LoadStructFields(StructFields<T>(), &out, v, c); }
    static Json Dump(const T& v) {
        Json o = Json::object();
        for (const auto& f : StructFields<T>()) o[f.name] = f.dump(&v);
        return o;
    }
    static void Clone(const T& source, T& target, CloneContext& c) {
        for (const auto& f : StructFields<T>()) f.clone(&source, &target, c);
    }
};

template <class T, class Base>
TypeInfo TypeInfo::Make(std::string name) {
    TypeInfo info;
    info.name_ = std::move(name);
    if constexpr (!std::is_same_v<Base, void>) info.base_ = &Base::StaticType();
    if constexpr (requires { &T::DeclareFields; }) {
        // Only a class's own declaration counts: an inherited one belongs to the base.
        if constexpr (std::is_same_v<decltype(&T::DeclareFields), void (*)(Fields<T>&)>) {
            Fields<T> builder(info.fields_);
            T::DeclareFields(builder);
        }
    }
    if constexpr (requires { T::template HooksOf<T>(); }) info.hooks_ = T::template HooksOf<T>();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.factory_ = [] { return std::unique_ptr<Object>(new T()); };
    return info;
}

}  // namespace engine

// Declares a reflected class: its type information and the virtual that returns it.
#define GF_TYPE(Class, BaseClass)                                                                   \
public:                                                                                             \
    static const ::engine::TypeInfo& StaticType() {                                                 \
        static const ::engine::TypeInfo info = ::engine::TypeInfo::Make<Class, BaseClass>(#Class);  \
        return info;                                                                                \
    }                                                                                               \
    const ::engine::TypeInfo& GetType() const override { return StaticType(); }                     \
                                                                                                    \
private:
