#pragma once
// Each event class declares its members once, inside the class, one line a member:
//
//   class LevelFinished final : public Ostra::Event<LevelFinished> {
//   public:
//       ...constructor, fields, properties...
//       GF_ANALYTICS_EVENT(LevelFinished,
//                          GF_PARAMETER(LevelIndex),
//                          GF_PARAMETER(LevelResult),
//                          GF_PARAMETER(TotalScore))
//   };
//
// GF_EVENT declares a class that is not an analytics event, GF_ANALYTICS_EVENT one that is.
// GF_FIELD lists a field; GF_PARAMETER a field or read-only property that is an analytics
// parameter. Fields are written to the event trace; properties only serve the analytics.
// The helpers below turn member values into trace JSON and analytics text.
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "game/events/AbstractEvent.h"
#include "game/events/AnalyticsMarker.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#define GF_EVENT_MEMBERS_(Type, isAnalyticsEvent, ...)           \
public:                                                           \
    static constexpr std::string_view StaticTypeName = #Type;     \
    static constexpr bool IsAnalyticsEvent = isAnalyticsEvent;    \
    template <class Self = Type, class Visit>                     \
    static void VisitMembers(Visit&& visit) {                     \
        (void)visit;                                              \
        __VA_ARGS__;                                              \
    }

#define GF_EVENT(Type, ...) GF_EVENT_MEMBERS_(Type, false, __VA_ARGS__)
#define GF_ANALYTICS_EVENT(Type, ...) GF_EVENT_MEMBERS_(Type, true, __VA_ARGS__)
#define GF_FIELD(member) visit(#member, &Self::member, std::false_type{})
#define GF_PARAMETER(member) visit(#member, &Self::member, std::true_type{})

namespace Ostra::Internal {

// ---- trace JSON of a field value ----

nlohmann::ordered_json TraceValue(bool value);
nlohmann::ordered_json TraceValue(int32_t value);
// The shortest decimal that reads back as the same float ("0.1", not 0.10000000149011612).
nlohmann::ordered_json TraceValue(float value);
nlohmann::ordered_json TraceValue(const std::string& value);
nlohmann::ordered_json TraceValue(const glm::vec2& value);
nlohmann::ordered_json TraceValue(const glm::vec3& value);
// A value already in trace form.
inline nlohmann::ordered_json TraceValue(const nlohmann::ordered_json& value) { return value; }
// A wrapped event by its type name.
nlohmann::ordered_json TraceValue(const std::shared_ptr<const AbstractEvent>& event);

// By name; a value without a name by its number.
template <engine::NamedEnum E>
nlohmann::ordered_json TraceValue(E value) {
    const std::string_view name = engine::EnumName(value);
    if (name.empty()) return static_cast<std::underlying_type_t<E>>(value);
    return std::string(name);
}

template <class V>
nlohmann::ordered_json TraceValue(const std::optional<V>& value) {
    return value ? TraceValue(*value) : nlohmann::ordered_json(nullptr);
}

// Name-value pairs in their order, as one JSON object.
template <class V>
nlohmann::ordered_json TraceValue(const std::vector<std::pair<std::string, V>>& entries) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [name, value] : entries) out[name] = TraceValue(value);
    return out;
}

// Objects owned by other subsystems, by the readable id their owner gives them (ObjectId,
// declared beside each held type's forward declaration); none gives null.
template <class X>
nlohmann::ordered_json TraceValue(const std::shared_ptr<const X>& object) {
    return object ? nlohmann::ordered_json(ObjectId(*object)) : nlohmann::ordered_json(nullptr);
}

template <class X>
nlohmann::ordered_json TraceValue(const engine::Ref<X>& object) {
    const X* target = object.Get();
    return target ? nlohmann::ordered_json(ObjectId(*target)) : nlohmann::ordered_json(nullptr);
}

// Code, not data.
template <class R>
nlohmann::ordered_json TraceValue(const std::function<R()>&) {
    return nullptr;
}

// ---- analytics text of a parameter value ----

std::optional<std::string> AnalyticsText(bool value);
std::optional<std::string> AnalyticsText(int32_t value);
std::optional<std::string> AnalyticsText(const std::string& value);
std::optional<std::string> AnalyticsText(const std::optional<std::string>& value);

// A value without a name is written as its number.
template <engine::NamedEnum E>
std::optional<std::string> AnalyticsText(E value) {
    const std::string_view name = engine::EnumName(value);
    if (name.empty()) return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    return std::string(name);
}

// ---- what Event<T> builds from a class's declaration ----

template <class T>
void WriteEventFields(const T& event, nlohmann::ordered_json& out) {
    T::VisitMembers([&](std::string_view name, auto member, auto) {
        if constexpr (std::is_member_object_pointer_v<decltype(member)>) out[std::string(name)] = TraceValue(event.*member);
    });
}

template <class T>
AnalyticsMarker MakeAnalyticsMarker() {
    AnalyticsMarker marker;
    T::VisitMembers([&](std::string_view name, auto member, auto isParameter) {
        if constexpr (decltype(isParameter)::value)
            marker.Parameters.push_back({name, [member](const AbstractEvent& event) {
                                             return AnalyticsText(std::invoke(member, static_cast<const T&>(event)));
                                         }});
    });
    return marker;
}

}  // namespace Ostra::Internal
