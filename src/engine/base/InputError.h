#pragma once

#include <stdexcept>

namespace Engine {

/// A bad option, script or table, or a machine that cannot run the game. Its text is one line that names the file and
/// the place. Unlike other errors it is not caught on the way: the program prints it and exits.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
