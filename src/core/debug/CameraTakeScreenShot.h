#pragma once

#include <filesystem>

#include "core/Prelude.h"
#include "engine/base/Bitmap.h"

namespace Engine {
class Camera;
}

namespace Base {

/// A developer's tool that saves large pictures of a camera's view. Saving returns the path and throws `FileError`;
/// an empty file name stands for one made of the date and time.
class CameraTakeScreenShot : public Component {
public:
    int UpScale = 4;  ///< times the camera's own resolution
    Ref<Camera> cameraMain;
    std::vector<Ref<SceneObject>> gameObjects;

    /// To the user's desktop.
    std::filesystem::path SaveScreenshot(const std::string& fileName = "") const;
    std::filesystem::path SaveScreenshotToPersistentData(const std::string& fileName = "") const;
    /// The whole screen at its own resolution, to the desktop.
    std::filesystem::path CaptureScreenshot() const;
    /// One picture of each of `gameObjects`, alone, under its name.
    void SaveAllScreenshot() { StartRoutine(DOTakeAllScreenshot()); }
    Routine DOTakeAllScreenshot();

private:
    Bitmap Screenshot() const;
};

}  // namespace Base
