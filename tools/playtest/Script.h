#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Playtest {

/// One line of a script, in words. Double quotes make one word of several.
struct Step {
    std::string place;             ///< "FILE:LINE"
    std::filesystem::path folder;  ///< of its file
    std::string verb;
    std::vector<std::string> arguments;

    /// Throws an `InputError` that names this step's line.
    [[noreturn]] void Fail(const std::string& why) const;
    float Number(size_t argument) const;
    /// The arguments from `first` on, joined by blanks.
    std::string Rest(size_t first) const;
};

/// The steps of a file, with those of the files that it includes. Throws `InputError` for one that cannot be read.
std::vector<Step> ReadScript(const std::filesystem::path& file);

}  // namespace Playtest
