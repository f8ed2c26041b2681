#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// A file could not be read or written. The message names the file and the reason, and is fit to show a player.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Files {

/// The whole content, or nothing when there is no such file. Throws `FileError`.
std::optional<std::string> Read(const std::filesystem::path& path);
/// For a file that the game cannot go on without. Throws `InputError` when it is missing or unreadable.
std::string ReadInput(const std::filesystem::path& path);

/// Replaces the file, making its folder if need be. Whenever the process dies or the write fails, the path holds
/// either the old content or the new, whole. Throws `FileError`.
void Write(const std::filesystem::path& path, std::string_view content);

/// Renames an unreadable file to "<name>.bad", so that the next write does not destroy what might be recovered.
void KeepAside(const std::filesystem::path& path);

}  // namespace Files
}  // namespace Engine
