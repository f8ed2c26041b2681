#pragma once

#include "core/Prelude.h"
#include "engine/render/Renderer.h"

namespace Base {

/// Gives one renderer a colour of a palette, without copying its material.
class ColorBlock : public Component {
public:
    Ref<Renderer> rend;
    std::string colorName = Property::Color;
    int indexColor = -1;  ///< -1 draws one at every enabling
    std::vector<Color> colors{Color::Hex(0xFA0030), Color::Hex(0xFA8000), Color::Hex(0xFFC000), Color::Hex(0x9BC000),
                              Color::Hex(0x18C000), Color::Hex(0x00F0C0), Color::Hex(0x00C4FA), Color::Hex(0x0060FA),
                              Color::Hex(0x6000FA), Color::Hex(0xA800FA)};

    void SetColor(Color color);
    /// For whoever authors the object: takes the renderer beside it, and throws when there is none.
    void Validate();

private:
    void OnEnable() override;
};

}  // namespace Base
