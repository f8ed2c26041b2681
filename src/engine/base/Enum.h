#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Gives an enumeration its names, for printing and parsing. Write it after the enumeration, at namespace scope:
///     NAME_ENUM(Side, Left, Right)
/// Of two names for one value the first is printed.
#define NAME_ENUM(Type, ...)                                                                                 \
    [[maybe_unused]] inline const ::Engine::EnumTable<Type>& EnumTableOf(Type) {                             \
        using enum Type;                                                                                     \
        static const ::Engine::EnumTable<Type> table{{__VA_ARGS__}, ::Engine::SplitEnumNames(#__VA_ARGS__)}; \
        return table;                                                                                        \
    }

namespace Engine {

template <class E>
struct EnumTable {
    std::vector<E> values;
    std::vector<std::string> names;
};

std::vector<std::string> SplitEnumNames(std::string_view list);

template <class E>
concept NamedEnum = requires(E value) { EnumTableOf(value); };

template <NamedEnum E>
const std::vector<E>& EnumValues() {
    return EnumTableOf(E{}).values;
}

/// A value without a name prints as its number.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto& table = EnumTableOf(value);
    for (size_t i = 0; i < table.values.size(); ++i)
        if (table.values[i] == value) return table.names[i];
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto& table = EnumTableOf(E{});
    for (size_t i = 0; i < table.names.size(); ++i)
        if (table.names[i] == name) return table.values[i];
    return std::nullopt;
}

}  // namespace Engine

template <Engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(Engine::EnumName(value), context);
    }
};
