/*
 * Moves values between JSON and the fields of C++ objects, driven by the FieldInfo entries a
 * TypeInfo holds for its own class and reaches through its bases. LoadFields finds the field for
 * each JSON member and calls its load; the readers and codecs below check the value before they
 * convert it. A LoadContext carries the path to the value being read, so a failure can name it,
 * and keeps deferred work until RunDeferred is called.
 */
#include "engine/core/Reflection.h"

#include "engine/core/PortableMath.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

namespace engine {

// Base fields come first, so DumpFields writes them ahead of the derived class's own.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out = base_ ? base_->AllFields() : std::vector<const FieldInfo*>{};
    for (const auto& f : fields_) out.push_back(&f);
    return out;
}

// Searches from the class up to its bases, so a derived field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const auto& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

// Compares addresses, not names, so a class must have a single TypeInfo. A type counts as itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

std::map<std::string, const TypeInfo*, std::less<>>& TypeRegistry::Types() {
    // Built on first call, so types can register during static initialization.
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

// Keeps the address, so the TypeInfo must outlive the registry's use; a second type of the same
// name replaces the first.
void TypeRegistry::Add(const TypeInfo& type) { Types()[type.Name()] = &type; }

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}

// Steps "objects", "[2]", "size" give "objects[2].size".
std::string LoadContext::Place() const {
    std::string out;
    for (const auto& step : place_) {
        if (!out.empty() && step.front() != '[') out += '.';
        out += step;
    }
    return out;
}

// Copies the current place, because the loader will have moved on by the time the work runs.
void LoadContext::Defer(std::function<void(LoadContext&)> work) { deferred_.emplace_back(place_, std::move(work)); }

void LoadContext::RunDeferred() {
    // Deferred work may defer more (a template instance inside a template); run until none is left.
    while (!deferred_.empty()) {
        // Taken out of the member first, since work that calls Defer would otherwise grow the list
        // being walked.
        auto batch = std::move(deferred_);
        deferred_.clear();
        const auto saved = place_;
        for (auto& [place, work] : batch) {
            place_ = place;
            work(*this);
        }
        place_ = saved;
    }
}

// Members absent from the JSON leave their fields untouched.
void LoadStructFields(const std::vector<FieldInfo>& fields, void* object, const Json& value, LoadContext& context) {
    if (!value.is_object()) detail::WrongKind(context, "an object of fields", value);
    for (const auto& [name, fieldValue] : value.items()) {
        const FieldInfo* field = nullptr;
        for (const auto& f : fields)
            if (f.name == name) field = &f;
        LoadPlace place(context, name);
        // Relies on Fail not returning: the next line dereferences field.
        if (!field) context.Fail("unknown field \"" + name + "\"");
        field->load(object, fieldValue, context);
    }
}

void LoadFields(const TypeInfo& type, void* object, const Json& fields, LoadContext& context) {
    if (!fields.is_object()) detail::WrongKind(context, "an object of fields", fields);
    for (const auto& [name, value] : fields.items()) {
        LoadPlace place(context, name);
        const FieldInfo* field = type.FindField(name);
        if (!field) context.Fail("unknown field \"" + name + "\" of " + type.Name());
        field->load(object, value, context);
    }
}

Json DumpFields(const TypeInfo& type, const void* object) {
    Json out = Json::object();
    for (const FieldInfo* f : type.AllFields()) out[f->name] = f->dump(object);
    return out;
}

// Both pointers must be objects of `type`, as the clone functions receive them untyped.
void CloneFields(const TypeInfo& type, const void* source, void* target, CloneContext& context) {
    for (const FieldInfo* f : type.AllFields()) f->clone(source, target, context);
}

namespace detail {

void WrongKind(LoadContext& context, const char* expected, const Json& value) {
    context.Fail(std::string("expected ") + expected + ", found " + JsonText::Quote(value));
}

double ReadDouble(const Json& value, LoadContext& context) {
    if (!value.is_number()) WrongKind(context, "a number", value);
    const double d = value.get<double>();
    if (!std::isfinite(d)) WrongKind(context, "a finite number", value);
    return d;
}

// 1e39 passes ReadDouble but is refused here.
float ReadFloat(const Json& value, LoadContext& context) {
    const double d = ReadDouble(value, context);
    // A larger value would become infinity as a float.
    if (std::abs(d) > std::numeric_limits<float>::max())
        context.Fail("expected a number within +-3.4e38, found " + JsonText::Quote(value));
    return static_cast<float>(d);
}

template <int N>
void LoadFloats(const Json& value, float* out, LoadContext& context) {
    if (!value.is_array() || value.size() != N) {
        static const char* names[] = {"", "", "[x, y]", "[x, y, z]", "[x, y, z, w]"};
        WrongKind(context, names[N], value);
    }
    // Elements before a bad one are already written to out when the load fails.
    for (int i = 0; i < N; ++i) {
        LoadPlace place(context, "[" + std::to_string(i) + "]");
        out[i] = ReadFloat(value[i], context);
    }
}
// The body is visible only in this file, so each size used elsewhere needs its instantiation here.
template void LoadFloats<2>(const Json&, float*, LoadContext&);
template void LoadFloats<3>(const Json&, float*, LoadContext&);
template void LoadFloats<4>(const Json&, float*, LoadContext&);

}  // namespace detail

void FieldCodec<int32_t>::Load(const Json& v, int32_t& out, LoadContext& c) {
    // Unsigned first: one beyond int64's range would read as a negative int64.
    if (v.is_number_unsigned()) {
        // 3000000000 fits here but not in int32, so it falls through to the failure at the end.
        const auto wide = v.get<uint64_t>();
        if (wide <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            out = static_cast<int32_t>(wide);
            return;
        }
    } else if (v.is_number_integer()) {
        const auto wide = v.get<int64_t>();
        if (wide >= std::numeric_limits<int32_t>::min() && wide <= std::numeric_limits<int32_t>::max()) {
            out = static_cast<int32_t>(wide);
            return;
        }
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Accepts 3.0 but not 2.5; the range is checked before the cast, which would be undefined
        // outside it.
        if (std::floor(d) == d && d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max()) {
            out = static_cast<int32_t>(d);
            return;
        }
    }
    detail::WrongKind(c, "a whole number", v);
}

void FieldCodec<glm::quat>::Load(const Json& v, glm::quat& out, LoadContext& c) {
    glm::vec3 euler(0.0f);
    // Angles are in degrees; a bare number turns about z only.
    if (v.is_number())
        euler.z = detail::ReadFloat(v, c);
    else
        detail::LoadFloats<3>(v, &euler[0], c);
    // glm's own form with our sine and cosine: a course's walls turn the same on every platform.
    glm::vec3 sine, cosine;
    for (int i = 0; i < 3; ++i) PortableMath::SinCos(glm::radians(euler[i]) * 0.5f, &sine[i], &cosine[i]);
    const glm::vec3& s = sine;
    const glm::vec3& k = cosine;
    // For a bare 90 the half angle is 45 degrees, giving w and z of about 0.7071 and x and y of 0.
    out = glm::quat(k.x * k.y * k.z + s.x * s.y * s.z, s.x * k.y * k.z - k.x * s.y * s.z, k.x * s.y * k.z + s.x * k.y * s.z,
                    k.x * k.y * s.z - s.x * s.y * k.z);
}

Json FieldCodec<glm::quat>::Dump(const glm::quat& q) {
    const glm::vec3 euler = glm::degrees(glm::eulerAngles(q));
    // The tolerance absorbs rounding, so a turn about z is written as a bare number again; 270
    // comes back as about -90, the same rotation.
    if (std::abs(euler.x) < 1e-4f && std::abs(euler.y) < 1e-4f) return euler.z;
    return Json::array({euler.x, euler.y, euler.z});
}

}  // namespace engine
