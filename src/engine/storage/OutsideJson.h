#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string_view>

namespace Engine {

/// Levels of nesting that JSON from outside the game may have. Copying, comparing and writing a value each take a
/// level of the stack for every level of it, so a text nested a hundred thousand deep would end the game.
constexpr int DeepestOutsideJson = 64;

/// Thrown for JSON that nests deeper than it may.
class JsonTooDeep : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses JSON that comes from outside the game: a file of the player's or a service's answer. Throws
/// `nlohmann::json::parse_error` when it is malformed and `JsonTooDeep` when it nests deeper than `deepest` levels,
/// before anything that deep has been built.
nlohmann::json ParseOutsideJson(std::string_view text, int deepest = DeepestOutsideJson);

}  // namespace Engine
