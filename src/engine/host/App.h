#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

/// What the game knows of the machine it runs on. The host fills it in before the first frame.
namespace Engine::App {

enum class OperatingSystem { Linux, Android, IOS };

inline std::string identifier;
inline std::string version;  ///< three numbers, such as "1.0.0"
inline OperatingSystem operatingSystem = OperatingSystem::Linux;
inline std::filesystem::path dataFolder;
inline std::filesystem::path assetFolder;

inline int systemMemoryMb = 8192;
inline int graphicsMemoryMb = 2048;

inline Vec2 screenSize{1280.f, 720.f};  ///< pixels
/// Frames a second that the host aims for; 0 or less means the display's own rate.
inline int targetFrameRate = -1;

inline bool isMobile() {
    return operatingSystem != OperatingSystem::Linux;
}
/// Pixels to the density unit in which outside views are measured: the screen is at least 914 x 411 of them.
inline float density() {
    return std::min(screenSize.x / 914.f, screenSize.y / 411.f);
}
/// The part of the screen that nothing covers, from its lower left corner.
inline Rect safeArea() {
    return {{}, screenSize};
}

/// Raised after the components' hooks of the same name, so that what they wrote can still be flushed.
inline Event<bool> onPause;
inline Event<> onQuit;

/// The window was minimised or restored.
void NotifyPause(bool paused);
/// The last call of a run.
void NotifyQuit();

/// Asks the host to end the run after this frame.
void Quit();
bool quitRequested();

/// Hands a web or store address to the system, without a shell. An empty one opens nothing.
void OpenUrl(const std::string& url);
/// How `OpenUrl` does that. Only the windowed host sets one, so scripts and tests never start a browser.
inline std::function<void(const std::string&)> urlOpener;

}  // namespace Engine::App
