#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// Small values kept between runs, by key, in one file of the data folder.
///
/// The file is read on first use and written by `Save`, and when the app pauses or quits. A key holds one type at a
/// time: reading it as another gives the fallback.
class Preferences {
public:
    /// A larger file is set aside as damaged and not read: the game's own stays under a kilobyte, and each save
    /// writes the whole file through to the disk.
    static constexpr size_t LargestFile = 512 * 1024;  ///< bytes
    /// Longer texts in the file are dropped. The longest that the game stores is the user id, a GUID of 36
    /// characters or the attribution service's install id; the other texts are ids and tick counts.
    static constexpr size_t LongestText = 128;  ///< bytes

    static bool HasKey(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    /// A fraction beyond the range of a float reads as absent.
    static float GetFloat(std::string_view key, float fallback = 0.f);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    /// Refuses a value that is not finite, which the file could not hold: the key keeps what it had.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the file, unless nothing has changed. A failure is logged and the values stay in memory.
    static void Save();
};

}  // namespace Engine
