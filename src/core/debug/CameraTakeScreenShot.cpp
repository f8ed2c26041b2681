/*
 * Takes a picture of the camera's view or of the whole screen, encodes it as PNG and writes it to
 * the desktop or the application's data folder. All saving ends in one helper, which picks the
 * name and returns the path. A routine repeats this for a list of objects, showing one at a time.
 */
#include "core/debug/CameraTakeScreenShot.h"

#include "engine/host/App.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

namespace Base {
namespace {

using Path = std::filesystem::path;

Path DesktopFolder() {
    const char* home = std::getenv("HOME");
    return home ? Path(home) / "Desktop" : App::dataFolder;
}

std::string DefaultName() {
    const WallClock::DateTime now = WallClock::now();
    // Zero padding makes the names sort by time; two pictures within one second get the same name.
    return fmt::format("SS-{:04}.{:02}.{:02}.{:02}.{:02}.{:02}.png", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

Path Save(const Bitmap& picture, const Path& folder, const std::string& fileName) {
    const Path path = folder / (fileName.empty() ? DefaultName() : fileName);
    const std::vector<uint8_t> png = EncodePng(picture);
    Files::Write(path, std::string(png.begin(), png.end()));
    return path;
}

}  // namespace

Bitmap CameraTakeScreenShot::Screenshot() const {
    // The camera must be set. At the default of 4, a view of 1920 by 1080 gives 7680 by 4320,
    // sixteen times the pixels.
    return Graphics::Capture(*cameraMain, cameraMain->pixelWidth() * UpScale, cameraMain->pixelHeight() * UpScale);
}

Path CameraTakeScreenShot::SaveScreenshot(const std::string& fileName) const {
    return Save(Screenshot(), DesktopFolder(), fileName);
}

Path CameraTakeScreenShot::SaveScreenshotToPersistentData(const std::string& fileName) const {
    return Save(Screenshot(), App::dataFolder, fileName);
}

Path CameraTakeScreenShot::CaptureScreenshot() const {
    return Save(Graphics::Capture(), DesktopFolder(), "");
}

Routine CameraTakeScreenShot::DOTakeAllScreenshot() {
    // The walk uses a copy, since the list may change while the routine is suspended. Afterwards
    // the last subject is the one left active.
    for (const Ref<SceneObject>& subject : std::vector(gameObjects)) {
        for (const Ref<SceneObject>& other : gameObjects) other->SetActive(other == subject);
        // Lets a frame end with this subject alone before its picture is taken.
        co_await EndOfFrame();
        SaveScreenshot(subject->name + ".png");
        co_await EndOfFrame();
    }
}

}  // namespace Base
