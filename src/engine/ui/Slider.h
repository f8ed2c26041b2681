#pragma once

#include "engine/ui/Button.h"

namespace Engine {

class Image;

/// A value along the width of its rectangle. With nothing that takes pointers it is a progress bar.
class Slider : public Control, public DragHandler {
public:
    float minValue = 0.f;
    float maxValue = 1.f;
    Ref<Image> fill;            ///< its fill amount follows the value
    Ref<RectTransform> handle;  ///< its anchors follow the value
    /// On every real change, also one made by code or while the object is inactive.
    Event<float> onValueChanged;

    float value() const { return current; }
    /// Clamped to the range.
    void setValue(float newValue);
    void SetWithoutNotify(float newValue);
    /// The value as 0..1 of the range.
    float fraction() const { return InverseLerp(minValue, maxValue, current); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    void Awake() override;

    float current = 0.f;
};

}  // namespace Engine
