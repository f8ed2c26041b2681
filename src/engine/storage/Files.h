#pragma once

#include <filesystem>
#include <limits>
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

/// The whole content, or nothing when there is no such file. Throws `FileError`, also for a file of more than `largest`
/// bytes, before reading much beyond them.
std::optional<std::string> Read(const std::filesystem::path& path, size_t largest = std::numeric_limits<size_t>::max());
/// For a file that the game cannot go on without. Throws `InputError` when it is missing or unreadable.
std::string ReadInput(const std::filesystem::path& path);

/// Replaces the file, making its folder if need be. Whenever the process dies or the write fails, the path holds
/// either the old content or the new, whole. Throws `FileError`.
void Write(const std::filesystem::path& path, std::string_view content);

/// Damaged copies kept beside each file, as "<name>.bad", then "<name>.bad.1", "<name>.bad.2"... in the order they
/// were set aside. Past this many, the oldest goes. Copies numbered up to the largest number, which the game could not
/// have numbered on from, were put there by somebody else: they are left alone and not counted.
constexpr int KeptDamagedCopies = 5;

/// Renames an unreadable file to its next damaged copy, so that the next write destroys neither what might be
/// recovered from it nor the copies set aside before. Returns the copy's path, or an empty path when the file could
/// not be moved.
std::filesystem::path KeepAside(const std::filesystem::path& path);
/// For a log line, where `KeepAside` put a file: "kept as save.gd.bad.2", or that it is still in its place.
std::string KeptAsideNote(const std::filesystem::path& copy);

}  // namespace Files
}  // namespace Engine
