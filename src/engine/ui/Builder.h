#pragma once

// Plain functions that put rectangles, images and texts together. Sizes are canvas units, y up.

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace Engine {

/// Pinned by one of its nine points to the same point of the parent, and moved from there by `offset`.
Place At(Align point, Vec2 offset, Vec2 size);
Place Centered(Vec2 size, Vec2 offset = {});
/// For a child of a row, a column or a grid, which will place it.
Place Sized(float width, float height);
/// The whole parent, less a margin.
Place Stretched(float margin = 0.f);
Place Stretched(Padding margins);
/// The parent's whole width less `sideMargin`, along its top, middle or bottom (`Align::Top`, `Center`, `Bottom`).
Place Band(Align edge, float height, float offsetY = 0.f, float sideMargin = 0.f);

/// The object that a widget is added under: given as itself, or as any of its components.
struct Parent {
    Parent(SceneObject& parent) : object(parent) {}
    Parent(const Component& component) : object(component.object()) {}
    template <class T>
    Parent(const Ref<T>& ref) : Parent(*ref) {}

    SceneObject& object;
};

/// Makes the object itself a canvas.
Canvas& MakeCanvas(SceneObject& object, int sortingOrder);

// Each of these adds a child.
RectTransform& AddRect(Parent parent, std::string name, const Place& place = Stretched());
Image& AddImage(Parent parent, std::string name, const Place& place, Color color = {}, float cornerRadius = 0.f);
Text& AddText(Parent parent, std::string name, const Place& place, std::string_view text, const TextStyle& style,
              Color color = {});
StackLayout& AddRow(Parent parent, std::string name, const Place& place, float spacing, Align align = Align::Center);
StackLayout& AddColumn(Parent parent, std::string name, const Place& place, float spacing, Align align = Align::Top);

/// Lets a text, a row, a column or a grid take just the width, or the height, that it needs.
template <class T>
T& FitWidth(T& widget) {
    widget.object().template GetOrAddComponent<ContentSizeFitter>().fitWidth = true;
    return widget;
}
template <class T>
T& FitHeight(T& widget) {
    const bool widthToo = bool(widget.template GetComponent<ContentSizeFitter>());
    auto& fitter = widget.object().template GetOrAddComponent<ContentSizeFitter>();
    fitter.fitWidth = widthToo && fitter.fitWidth;
    fitter.fitHeight = true;
    return widget;
}

}  // namespace Engine
