#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace Game {
class ICharacterController;
}

namespace Playtest {

/// Throws `Failure` while there is none.
Game::ICharacterController& PlayersBike();
/// Puts it at a scene object.
void PlaceBike(const std::string& objectName);

/// What a script can read of the game: a number or a text.
using Reading = std::variant<double, std::string>;

/// The numbers that `remember` has stored, by probe. Plain data, as it outlives a restart.
using Memory = std::array<std::optional<double>, 64>;

/// `NAME.change` is how far a number has moved since it was remembered.
bool IsProbe(const std::string& name);
Reading ReadProbe(const std::string& name, const Memory& memory);
void Remember(const std::string& name, Memory& memory);

/// One of `==`, `!=`, `<`, `>`, `has` and `lacks`.
bool IsComparison(const std::string& word);
bool Compare(const Reading& reading, const std::string& comparison, const std::string& value);
std::string Describe(const Reading& reading);

}  // namespace Playtest
