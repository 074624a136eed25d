#pragma once
// Small helpers on numbers, vectors, text, enumerations, lists, dictionaries and named members,
// written as free functions that take the extended value first. Stateless; main thread only where
// they draw random numbers or read the current culture.
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "game/util/DistinctByView.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class Component;
class DataAsset;
}  // namespace engine

namespace Quarn::Utils {

// ---- numbers ----

// minimum ≤ value ≤ maximum.
bool IsInRange(int32_t value, int32_t minimum, int32_t maximum);
// One decimal and group separators in the current culture ("1,234.6" in en_US, "1.234,6" in de_DE).
std::string ToGuiString(float value);
float Round2dec(float value);
float Round6dec(float value);
bool UseToRandomChance(float chance);
// Halves go to the even neighbour. Values beyond the int range give its nearest end; NaN gives 0.
int32_t RoundToInt(float value);
int32_t CeilToInt(float value);
int32_t FloorToInt(float value);
// The smallest power of two not below value; 1 below 2. Above 2^30 there is no such int: throws
// std::out_of_range.
int32_t CeilPower2(int32_t value);
// The largest power of two not above value; 1 for 0 or less.
int32_t FloorPower2(int32_t value);
bool IsAlmostEqual(float a, float b);
// True for a positive value, false for 0, defaultValue for a negative one.
bool ToBool(int32_t value, bool defaultValue);
int32_t ToInt(bool value);

// ---- vectors (each returns a new vector) ----

glm::vec3 SetX(glm::vec3 v, float newValue);
glm::vec3 SetY(glm::vec3 v, float newValue);
glm::vec3 SetZ(glm::vec3 v, float newValue);
glm::vec2 SetX(glm::vec2 v, float newValue);
glm::vec2 SetY(glm::vec2 v, float newValue);
// Counter-clockwise by degrees; RotateByZ keeps z.
glm::vec2 Rotate(glm::vec2 v, float degrees);
glm::vec3 RotateByZ(glm::vec3 v, float degrees);

// An axis-aligned box by its centre and full size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
};
// What an orthographic camera sees: centred on the camera, 2 x orthographic size x aspect wide,
// 2 x orthographic size high, 200 deep.
Bounds GetOrthographicBounds(const engine::Camera& camera);

// ---- text ----

// Splits at the line break, drops empty lines (everywhere, not only at the start), skips the
// first linesToRemoveNum lines and joins the rest with the line break.
std::string RemoveFirstLines(std::string_view text, int32_t linesToRemoveNum);
// Money in the ISO 4217 currency (any letter case), written as the first culture of that currency
// writes it: "$1,234.50" for USD, "1.234,50 €" for EUR, "￥1,235" for JPY. An unknown code gives
// the amount with two decimals in the current culture.
std::string ToCurrencyString(double amount, std::string_view isoCurrencyCode);

// ---- enumerations ----

template <class T>
    requires std::is_enum_v<T>
std::underlying_type_t<T> IntValue(T e) {
    return static_cast<std::underlying_type_t<T>>(e);
}

// Every declared value of T whose bits are all set in e, in ascending order of their numbers;
// a declared zero value is always among them.
template <engine::NamedEnum T>
std::vector<T> GetFlags(T e) {
    std::vector<T> flags;
    for (const auto& entry : engine::AllEnumEntries<T>())
        if ((IntValue(e) & IntValue(entry.value)) == IntValue(entry.value)) flags.push_back(entry.value);
    std::stable_sort(flags.begin(), flags.end(), [](T a, T b) { return IntValue(a) < IntValue(b); });
    return flags;
}

// GetFlags without the values whose number is 0 or negative.
template <engine::NamedEnum T>
std::vector<T> GetFlagsWithoutNone(T e) {
    std::vector<T> flags = GetFlags(e);
    std::erase_if(flags, [](T flag) { return IntValue(flag) <= 0; });
    return flags;
}

// ---- lists and sequences ----

// Uniformly drawn; T{} for an empty list.
template <class T>
T GetRandomElement(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(list.size())))];
}

namespace detail {
inline void CheckInsertIndex(const char* operation, size_t index, size_t size) {
    if (index > size)
        throw std::out_of_range(std::string(operation) + ": index " + std::to_string(index) + " is past the end of a list of " +
                                std::to_string(size));
}
}  // namespace detail

template <class T>
std::vector<T>& AddAt(std::vector<T>& list, size_t index, T item) {
    detail::CheckInsertIndex("AddAt", index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    return list;
}

// Inserts all items at index, in order; a list may be inserted into itself.
template <class T>
std::vector<T>& AddRangeAt(std::vector<T>& list, size_t index, const std::vector<T>& items) {
    detail::CheckInsertIndex("AddRangeAt", index, list.size());
    if (&items == &list) return AddRangeAt(list, index, std::vector<T>(items));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), items.begin(), items.end());
    return list;
}

// Removes the first occurrence of each element of items, one after the other.
template <class T>
std::vector<T>& Remove(std::vector<T>& list, const std::vector<T>& items) {
    if (&items == &list) return Remove(list, std::vector<T>(items));
    for (const T& item : items)
        if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
    return list;
}

// Calls action(element) or action(element, position) on each element in order; returns the sequence.
template <std::ranges::input_range R, class Action>
R&& ForEach(R&& sequence, Action action) {
    if constexpr (std::invocable<Action&, std::ranges::range_reference_t<R>, size_t>) {
        size_t position = 0;
        for (auto&& element : sequence) std::invoke(action, element, position++);
    } else {
        for (auto&& element : sequence) std::invoke(action, element);
    }
    return std::forward<R>(sequence);
}

// Lazily: the elements whose key has not occurred before, in order.
template <std::ranges::viewable_range R, class KeySelector>
auto DistinctBy(R&& sequence, KeySelector keySelector) {
    return DistinctByView<std::views::all_t<R>, KeySelector>(std::views::all(std::forward<R>(sequence)),
                                                             std::move(keySelector));
}

namespace detail {
template <class V>
concept LessComparable = requires(const V& a, const V& b) {
    { a < b } -> std::convertible_to<bool>;
};

// The element the order puts first: by getter value, and between equal values by the element
// itself (the first one met when elements cannot be compared). Empty for an empty sequence.
template <bool Largest, class R, class Getter>
std::optional<std::ranges::range_value_t<R>> FirstByValue(R&& sequence, Getter& getter) {
    using Value = std::ranges::range_value_t<R>;
    using Key = std::remove_cvref_t<std::invoke_result_t<Getter&, std::ranges::range_reference_t<R>>>;
    auto before = [](const auto& a, const auto& b) { return Largest ? b < a : a < b; };
    std::optional<Value> best;
    std::optional<Key> bestKey;
    for (auto&& element : sequence) {
        Key key = std::invoke(getter, element);
        bool better = !best || before(key, *bestKey);
        if constexpr (LessComparable<Value>)
            better = better || (!before(*bestKey, key) && before(element, *best));
        if (better) {
            best = element;
            bestKey = std::move(key);
        }
    }
    return best;
}
}  // namespace detail

template <std::ranges::input_range R, class Getter>
std::optional<std::ranges::range_value_t<R>> MinObject(R&& sequence, Getter getter) {
    return detail::FirstByValue<false>(std::forward<R>(sequence), getter);
}

template <std::ranges::input_range R, class Getter>
std::optional<std::ranges::range_value_t<R>> MaxObject(R&& sequence, Getter getter) {
    return detail::FirstByValue<true>(std::forward<R>(sequence), getter);
}

// ---- dictionaries (std::map, std::unordered_map) ----

template <class M>
concept Dictionary = requires(M& m, const typename M::key_type& key) {
    typename M::mapped_type;
    m.find(key);
    m.try_emplace(key);
};

template <class M>
concept NumberDictionary = Dictionary<M> && (std::same_as<typename M::mapped_type, int32_t> ||
                                             std::same_as<typename M::mapped_type, float> ||
                                             std::same_as<typename M::mapped_type, double>);

// The entry becomes its value (0 when absent) + by.
template <NumberDictionary M>
void Increment(M& dictionary, const typename M::key_type& key, typename M::mapped_type by) {
    dictionary.try_emplace(key).first->second += by;
}

template <Dictionary M>
typename M::mapped_type GetValueOrDefault(const M& dictionary, const typename M::key_type& key,
                                          typename M::mapped_type defaultValue) {
    const auto it = dictionary.find(key);
    return it == dictionary.end() ? std::move(defaultValue) : it->second;
}

// A new dictionary with the same entries (values that are pointers still point at the same objects).
template <Dictionary M>
M ShallowCopy(const M& dictionary) {
    return M(dictionary);
}

// For each key of zipWith, in zipWith's order: zipTo's entry becomes
// zipFunction(zipTo's value or 0, zipWith's value).
template <NumberDictionary To, NumberDictionary With, class ZipFunction>
    requires std::same_as<typename To::mapped_type, typename With::mapped_type>
To& Zip(To& zipTo, const With& zipWith, ZipFunction zipFunction) {
    for (const auto& [key, value] : zipWith) {
        auto& entry = zipTo.try_emplace(key).first->second;
        entry = std::invoke(zipFunction, entry, value);
    }
    return zipTo;
}

// Zip with addition.
template <NumberDictionary To, NumberDictionary With>
    requires std::same_as<typename To::mapped_type, typename With::mapped_type>
To& Sum(To& sumTo, const With& sumWith) {
    return Zip(sumTo, sumWith, std::plus<typename To::mapped_type>{});
}

// ---- named members ----

// The designer-set field called name, looked up from the object's own class up through its bases:
// at each class first the exact name, then the name ignoring case (so "Value" finds "value").
// The value as the field writes itself to JSON; null for a null source or no match.
nlohmann::ordered_json GetValue_Imp(const engine::Component* source, std::string_view name);
nlohmann::ordered_json GetValue_Imp(const engine::DataAsset* source, std::string_view name);
// That field taken as a list, its element at index; null when it is no list or has no such element.
nlohmann::ordered_json GetValue_Imp(const engine::Component* source, std::string_view name, int32_t index);
nlohmann::ordered_json GetValue_Imp(const engine::DataAsset* source, std::string_view name, int32_t index);

}  // namespace Quarn::Utils
