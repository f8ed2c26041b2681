#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

struct Sprite;

/// Which part of an image shows while its fill amount is below 1.
enum class FillMode { LeftToRight, BottomToTop, Clockwise };

/// Draws its sprite; without one, its icon; without that, a rounded box that is sharp at any size.
class Image : public Graphic {
public:
    /// A corner radius that makes a pill or a disc of any box.
    static constexpr float Round = 1e4f;

    std::shared_ptr<Sprite> sprite;  ///< sliced when it has a border
    bool preserveAspect = false;
    std::string icon;  ///< a name in the icon font, such as "speed"

    // The box, in canvas units.
    bool drawsBox = true;  ///< false leaves the image blank while it has neither sprite nor icon
    float cornerRadius = 0.f;
    float skew = 0.f;       ///< how far the box leans right for each unit of height
    float thickness = 0.f;  ///< above 0 only a ring of this width is drawn
    float softness = 0.f;   ///< width of the blur across the edge, for shadows and glows
    float borderWidth = 0.f;
    Color borderColor;

    /// Multiplies the colour, from the bottom up or from left to right. It is sampled at the vertices.
    Gradient gradient;
    bool horizontalGradient = false;

    FillMode fillMode = FillMode::LeftToRight;
    float fillOrigin = 0.f;  ///< where a radial fill starts, in degrees clockwise from the top

    float fillAmount() const { return fill; }
    /// Clamped to 0..1.
    void setFillAmount(float value) { fill = value > 0.f ? std::min(value, 1.f) : 0.f; }

    void Build(UiMesh& mesh) const override;

private:
    void BuildSprite(UiMesh& mesh, Rect area) const;
    void BuildBox(UiMesh& mesh, Rect area) const;

    float fill = 1.f;
};

bool IconExists(std::string_view name);
/// An icon of the icon font as a white picture, for code that swaps sprites. Throws on an unknown name.
std::shared_ptr<Sprite> IconSprite(std::string_view name);

}  // namespace Engine
