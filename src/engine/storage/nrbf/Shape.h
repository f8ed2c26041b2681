#pragma once

#include <string_view>

/// The names by which the format's usual shapes for lists and enumerations go.
namespace Engine::Nrbf::Shape {

inline constexpr std::string_view listClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view listItems = "_items";
inline constexpr std::string_view listSize = "_size";
inline constexpr std::string_view listVersion = "_version";
inline constexpr std::string_view enumValue = "value__";

}  // namespace Engine::Nrbf::Shape
