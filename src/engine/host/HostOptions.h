#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// The command line of the desktop host.
struct HostOptions {
    bool phone = false;
    std::filesystem::path dataFolder;    ///< empty for the user's own
    std::filesystem::path servicesFile;  ///< empty for stand-ins that succeed
    int width = 1280;                    ///< pixels: the size given, or the largest window opened without one
    int height = 720;
    bool sizeGiven = false;  ///< false: the window is as large as fits the display, up to that size, in its shape
    bool help = false;

    /// The lines of `--help` for these options.
    static const char* const Usage;

    /// Takes the options over these values. Throws `InputError` for an unknown or malformed one.
    void Parse(const std::vector<std::string>& arguments);
    /// Describes the machine to `App`, whose identifier must be set. Makes no folder: whoever writes first does, once
    /// the services file has been accepted.
    void Apply() const;
};

}  // namespace Engine
