#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// A window onto a larger child, which the player drags, flings or wheels, and which springs back from its ends.
class ScrollView : public UiComponent, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> content;
    /// An axis that is off is left wholly alone: no drag, no glide and no springing back.
    bool horizontal = false;
    bool vertical = true;
    float deceleration = 0.05f;        ///< share of a fling's speed that is left after a second
    float springTime = 0.1f;           ///< seconds
    float wheelStep = 140.f;           ///< canvas units a notch
    bool centresShortContent = false;  ///< content smaller than the window rests in its middle, not at its start

    void StopMovement() { velocity = {}; }

    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    void OnWheel(float notches) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 axes() const { return {horizontal ? 1.f : 0.f, vertical ? 1.f : 0.f}; }
    Vec2 Overshoot(Vec2 position) const;
    void Tick(float delta);

    Vec2 velocity;
    Vec2 grip;  ///< the content's position less the pointer's, while dragged
    Vec2 lastPosition;
    bool dragging = false;
};

}  // namespace Engine
