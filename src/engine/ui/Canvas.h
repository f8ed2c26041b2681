#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;

/// The root of a layer of interface, drawn over the scene in hierarchy order. It covers the window and stands at the
/// world's origin, where a world unit is about 100 canvas units. A canvas inside another only has its own order.
/// Final, as `CanvasGroup` is: finding either among an object's components is then one comparison per component
/// instead of a search of its class tree, and the cameras' framing looks for both above every cover in every frame.
class Canvas final : public UiComponent {
public:
    /// World units that the window's height spans: twice the orthographic size of a camera that sees the interface.
    static constexpr float WorldHeight = 10.8f;

    int sortingOrder = 0;  ///< a higher one draws later and takes pointers first
    Ref<Camera> camera;    ///< for effects that draw in the interface's space; the canvas itself needs none

    /// The active canvases, oldest first.
    static const std::vector<Ref<Canvas>>& all();

    bool isRoot() const;
    /// Pixels to a canvas unit.
    float scaleFactor() const;
    /// Sizes the rectangle to the window now. It also happens by itself, every frame.
    void Fit();

    /// Between the interface's world space and pixels from the window's lower left corner.
    static Vec2 WorldToScreen(Vec3 point);
    static Vec3 ScreenToWorld(Vec2 pixel);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// How a canvas beside it scales. Without one, a canvas is the smallest that holds 1920 x 1080 units.
class CanvasScaler : public Component {
public:
    Vec2 referenceSize{1920.f, 1080.f};
    float matchWidthOrHeight = 0.5f;  ///< 0 keeps the reference width, 1 the reference height
};

/// Fades, or switches off, everything on and below its object.
class CanvasGroup final : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksPointers = true;  ///< what has faded out fully lets pointers through anyway
};

/// Cuts everything below its object to the object's rectangle, for drawing and for pointers.
class Mask : public UiComponent {
public:
    float cornerRadius = 0.f;  ///< half the shorter side, or more, makes a square round
};

}  // namespace Engine
