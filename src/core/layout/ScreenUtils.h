#pragma once

#include "core/Prelude.h"

namespace Engine {
class Canvas;
class CanvasScaler;
}  // namespace Engine

namespace Base {

/// Adapts a canvas's scaling to the shape of the screen, whenever that changes.
class ScreenUtils : public Component {
public:
    struct DeviceScreenRatioScale {
        std::string name;
        float ratioThreshold = 1.f;      ///< the least long side over short side that the row is for
        float matchWidthOrHeight = 0.f;  ///< 0 follows the width, 1 the height
    };

    Ref<Canvas> canvas;  ///< both are the ones on this object unless set
    Ref<CanvasScaler> canvasScaler;
    std::vector<DeviceScreenRatioScale> deviceScreenRatioScales;  ///< left empty, it gets the usual phones and tablets
    Event<Vec2> onResolutionChanged;                              ///< pixels

private:
    void Awake() override;
    void Update() override;

    void Adapt();
    void FindCamera();
    float MatchFor(float ratio) const;

    Vec2 lastScreenSize;
};

}  // namespace Base
