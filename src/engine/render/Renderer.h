#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

/// A component that shows something while it is enabled. It costs nothing in a frame that is not drawn.
class Renderer : public Component {
public:
    std::shared_ptr<Material> material;
    /// Values that hold for this renderer alone. Only an overridden colour keeps it in a shared draw call.
    PropertyBlock overrides;
    float drawDistance = Infinity;  ///< metres at the highest quality; lower levels shorten it

    /// Raised when the renderer comes into the view of the main camera, and when it leaves it.
    Event<bool> onVisibilityChanged;

    /// In world space.
    virtual Bounds bounds() const = 0;
    /// Whether its bounds are in the view of the main camera.
    bool isVisible() const;
    /// Starts raising `onVisibilityChanged`, which costs a test each frame.
    void WatchVisibility();

    /// For the pipeline: adds what there is to see.
    virtual void Submit(DrawList& list) = 0;
    /// Whether it must be submitted all the same: it casts a shadow, or is drawn as one with others.
    virtual bool mattersOutOfView() const { return false; }
    /// The enabled renderers, in no order.
    static const std::vector<Renderer*>& enabledRenderers();

protected:
    void OnEnable() override;
    void OnDisable() override;

    static Bounds BoxAround(Vec3 center, float radius) { return {center - radius, center + radius}; }
    /// The overridden colour; white without one.
    Color overrideColor() const { return overrides.GetColor(Property::Color); }

private:
    int listSlot = -1;
};

}  // namespace Engine
