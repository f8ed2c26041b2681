/*
 * Computes places and builds widgets on them. A place holds two anchors and a pivot as fractions,
 * then an offset and a size that is added to the span between the anchors. The other Add functions
 * go through AddRect, which makes a child object with its rectangle; the widget's component then
 * goes on that same object.
 */
#include "engine/ui/Builder.h"

namespace Engine {

Place At(Align point, Vec2 offset, Vec2 size) {
    return {Fraction(point), Fraction(point), Fraction(point), offset, size};
}

Place Centered(Vec2 size, Vec2 offset) {
    return At(Align::Center, offset, size);
}

Place Sized(float width, float height) {
    return Centered({width, height});
}

Place Stretched(float margin) {
    return Stretched(Padding::All(margin));
}

Place Stretched(Padding margins) {
    const Vec2 shift{margins.left - margins.right, margins.bottom - margins.top};
    // Margins of 30 left and 10 right move the centre 10 to the right and take 40 off the width.
    return {Vec2{0.f}, Vec2{1.f}, Vec2{0.5f}, shift * 0.5f, -margins.total()};
}

Place Band(Align edge, float height, float offsetY, float sideMargin) {
    const float y = Fraction(edge).y;
    // Both anchors share one y, so the height counts in full, while the width is the parent's less
    // both margins: 1920 with a side margin of 20 gives 1880.
    return {{0.f, y}, {1.f, y}, {0.5f, y}, {0.f, offsetY}, {-2.f * sideMargin, height}};
}

Canvas& MakeCanvas(SceneObject& object, int sortingOrder) {
    // A rectangle that is already there is kept; Fit below resizes it only if the canvas is a
    // root.
    if (!object.GetComponent<RectTransform>()) object.AddComponent<RectTransform>().setPlace(Stretched());
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.Fit();
    return canvas;
}

RectTransform& AddRect(Parent parent, std::string name, const Place& place) {
    auto& rect = parent.object.AddChild(std::move(name)).AddComponent<RectTransform>();
    rect.setPlace(place);
    return rect;
}

Image& AddImage(Parent parent, std::string name, const Place& place, Color color, float cornerRadius) {
    auto& image = AddRect(parent, std::move(name), place).object().AddComponent<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

Text& AddText(Parent parent, std::string name, const Place& place, std::string_view text, const TextStyle& style,
              Color color) {
    auto& label = AddRect(parent, std::move(name), place).object().AddComponent<Text>();
    label.style = style;
    label.color = color;
    label.setText(text);
    return label;
}

StackLayout& AddRow(Parent parent, std::string name, const Place& place, float spacing, Align align) {
    auto& row = AddRect(parent, std::move(name), place).object().AddComponent<StackLayout>();
    row.spacing = spacing;
    row.align = align;
    return row;
}

StackLayout& AddColumn(Parent parent, std::string name, const Place& place, float spacing, Align align) {
    StackLayout& column = AddRow(parent, std::move(name), place, spacing, align);
    column.vertical = true;
    return column;
}

}  // namespace Engine
