#pragma once

#include "engine/base/Color.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

struct UiMesh;

/// Something that a canvas draws. Disabling it hides it, but not its children.
class Graphic : public UiComponent {
public:
    Color color;
    /// Pointers stop here, also when the colour is clear, and go to the nearest handler on or above the object.
    bool takesPointers = false;

    /// Adds triangles in the object's own space. Called only in a frame that is drawn.
    virtual void Build(UiMesh& mesh) const = 0;
};

/// Marks a panel that is meant to lie over the text of others, as a popup over the game or the shade behind it does:
/// layout checks let it and everything below its object cover what is not its own.
class DesignedOverlay : public Component {};

}  // namespace Engine
