#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string_view>

namespace Engine {

/// Levels of nesting that JSON from outside the game may have. Copying, comparing and writing a value each take a
/// level of the stack for every level of it, so a text nested a hundred thousand deep would end the game.
constexpr int DeepestOutsideJson = 64;

/// JSON from outside the game that is refused: malformed, or nested deeper than it may. Its text says what is wrong
/// and where, as in "parse error at line 1, column 3: …", without the code that the JSON library puts before it.
class OutsideJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses JSON that comes from outside the game: a file that the player gives it, or a service's answer. Throws
/// `OutsideJsonError` when it is malformed, and when it nests deeper than `deepest` levels, before anything that deep
/// has been built: such a text is refused as a whole, for whoever sent it to mend. The preferences take the other way
/// with their own file: they drop the values that they cannot hold and keep the rest.
nlohmann::json ParseOutsideJson(std::string_view text, int deepest = DeepestOutsideJson);

/// A message of the JSON library's without the code that it opens with, as in "[json.exception.parse_error.101] ".
std::string_view WithoutJsonCode(std::string_view message);

}  // namespace Engine
