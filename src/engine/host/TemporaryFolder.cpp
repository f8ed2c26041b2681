/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "engine/host/TemporaryFolder.h"

#include <cstdlib>

#include "engine/base/InputError.h"

namespace Engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kickstand-XXXXXX";
    // `mkdtemp` writes the unique name over the X's in `pattern` itself.
    if (!mkdtemp(pattern.data())) throw InputError(pattern + ": cannot make a temporary folder");
    folder = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace Engine
