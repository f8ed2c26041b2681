/*
 * Turns a pointer's position into a value, and the value into a fill amount and handle anchors.
 * All changes pass through SetWithoutNotify, and setValue raises the event if the clamped result
 * differs.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace Engine {

void Slider::setValue(float newValue) {
    const float before = current;
    SetWithoutNotify(newValue);
    if (current != before) onValueChanged.Raise(current);
}

void Slider::SetWithoutNotify(float newValue) {
    // A stored NaN would differ even from itself, so setValue would report a change each time.
    if (std::isnan(newValue)) newValue = minValue;
    current = Clamp(newValue, minValue, maxValue);
    if (fill) fill->setFillAmount(fraction());
    if (!handle) return;
    Place place = handle->currentPlace();
    place.anchorMin.x = place.anchorMax.x = fraction();
    handle->setPlace(place);
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsInteractable()) return;
    // The handle's anchors are fractions of its parent, so the pointer is measured there too.
    const RectTransform& track = handle ? *handle->parentRect() : rectTransform();
    const float along = InverseLerp(track.rect().min.x, track.rect().max().x, track.ScreenToLocal(pointer.position).x);
    setValue(Lerp(minValue, maxValue, along));
}

void Slider::Awake() {
    SetWithoutNotify(current);
}

}  // namespace Engine
