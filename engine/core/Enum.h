/*
 * Links enum values to their spelled names through one constexpr table per enum. GF_ENUM_NAMES
 * writes a function EnumEntries that returns the table as an array, and EnumName and ParseEnum
 * search it from front to back. The argument given to EnumEntries only selects the overload; its
 * value is not used.
 */
#pragma once
// Names of enumeration values, for loading designer data, the event trace and analytics.
//   enum class LevelResult { Failed = 0, Completed = 1, Exited = 2 };
//   GF_ENUM_NAMES(LevelResult, Failed, Completed, Exited)   // at namespace scope of the enum
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Found by argument-dependent lookup: GF_ENUM_NAMES defines EnumEntries(E) beside the enum.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumEntries(e); };

template <NamedEnum E>
constexpr auto AllEnumEntries() { return EnumEntries(E{}); }

// A value not in the table gives an empty view. If two enumerators share a value, the one listed
// first wins. The view points at a string literal, so it outlives the temporary table.
template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries(E{}))
        if (entry.value == value) return entry.name;
    return {};
}

// The match is exact, including case: "failed" does not find Failed.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries(E{}))
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

}  // namespace engine

// #v turns the enumerator into its text, so Failed gives the pair {LevelResult::Failed, "Failed"}.
#define GF_ENUM_ENTRY_(E, v) ::engine::EnumEntry<E>{E::v, #v}
#define GF_ENUM_NAMES(E, ...) \
    constexpr auto EnumEntries(E) { return std::array{GF_ENUM_FOR_EACH_(GF_ENUM_ENTRY_, E, __VA_ARGS__)}; }

// A small for-each over up to 16 enumerators.
#define GF_ENUM_EXPAND_(x) x
// Each larger step emits one entry and passes the rest to the step below, down to this one, which
// ends the list without a trailing comma.
#define GF_ENUM_FE_1(M, E, a) M(E, a)
#define GF_ENUM_FE_2(M, E, a, ...) M(E, a), GF_ENUM_EXPAND_(GF_ENUM_FE_1(M, E, __VA_ARGS__))
#define GF_ENUM_FE_3(M, E, a, ...) M(E, a), GF_ENUM_EXPAND_(GF_ENUM_FE_2(M, E, __VA_ARGS__))
#define GF_ENUM_FE_4(M, E, a, ...) M(E, a), GF_ENUM_EXPAND_(GF_ENUM_FE_3(M, E, __VA_ARGS__))
#define GF_ENUM_FE_5(M, E, a, ...) M(E, a), GF_ENUM_EXPAND_(GF_ENUM_FE_4(M, E, __VA_ARGS__))
#define GF_ENUM_FE_6(M, E, a, ...) M(E, a), GF_ENUM_EXPAND_(GF_ENUM_FE_5(M, E, __VA_ARGS__))
#define GF_ENUM_FE_7(M, E, a, ...) M(E, a), GF_ENUM_EXPAND_(GF_ENUM_FE_6(M, E, __VA_ARGS__))
#define GF_ENUM_FE_8(M, E, a, ...) M(E, a), GF_ENUM_EXPAND_(GF_ENUM_FE_7(M, E, __VA_ARGS__))
#define GF_ENUM_FE_9(M, E, a, ...) M(E, a), GF_ENUM_EXPAND_(GF_ENUM_FE_8(M, E, __VA_ARGS__))
#define GF_ENUM_FE_10(M, E, a, ...) M(E, a), GF_ENUM_EXPAND_(GF_ENUM_FE_9(M, E, __VA_ARGS__))
#define GF_ENUM_FE_11(M, E, a, ...) M(E, a), GF_ENUM_EXPAND_(GF_ENUM_FE_10(M, E, __VA_ARGS__))
#define GF_ENUM_FE_12(M, E, a, ...) M(E, a), GF_ENUM_EXPAND_(GF_ENUM_FE_11(M, E, __VA_ARGS__))
#define GF_ENUM_FE_13(M, E, a, ...) M(E, a), GF_ENUM_EXPAND_(GF_ENUM_FE_12(M, E, __VA_ARGS__))
#define GF_ENUM_FE_14(M, E, a, ...) M(E, a), GF_ENUM_EXPAND_(GF_ENUM_FE_13(M, E, __VA_ARGS__))
#define GF_ENUM_FE_15(M, E, a, ...) M(E, a), GF_ENUM_EXPAND_(GF_ENUM_FE_14(M, E, __VA_ARGS__))
#define GF_ENUM_FE_16(M, E, a, ...) M(E, a), GF_ENUM_EXPAND_(GF_ENUM_FE_15(M, E, __VA_ARGS__))
// Yields its 17th argument. The enumerators push the macro names to the right: with 3 of them,
// places 4 to 16 take FE_16 to FE_4 and the 17th is FE_3. With 17 enumerators it would be an
// enumerator and not a macro, so a longer enum needs more steps here and above.
#define GF_ENUM_PICK_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, N, ...) N
#define GF_ENUM_FOR_EACH_(M, E, ...)                                                                          \
    GF_ENUM_EXPAND_(GF_ENUM_PICK_(__VA_ARGS__, GF_ENUM_FE_16, GF_ENUM_FE_15, GF_ENUM_FE_14, GF_ENUM_FE_13,     \
                                  GF_ENUM_FE_12, GF_ENUM_FE_11, GF_ENUM_FE_10, GF_ENUM_FE_9, GF_ENUM_FE_8,     \
                                  GF_ENUM_FE_7, GF_ENUM_FE_6, GF_ENUM_FE_5, GF_ENUM_FE_4, GF_ENUM_FE_3,        \
                                  GF_ENUM_FE_2, GF_ENUM_FE_1)(M, E, __VA_ARGS__))
