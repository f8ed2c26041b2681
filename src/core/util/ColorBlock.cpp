/*
 * Writes a palette colour, fixed or drawn at random, into the renderer's overrides whenever the
 * component is enabled or validated.
 */
#include "core/util/ColorBlock.h"

namespace Base {

void ColorBlock::SetColor(Color color) {
    if (rend) rend->overrides.SetColor(colorName, color);
}

void ColorBlock::Validate() {
    if (!rend) rend = GetComponent<Renderer>();
    if (!rend) throw std::logic_error("!!!!!! " + name() + " NULL ");
    OnEnable();
}

void ColorBlock::OnEnable() {
    if (colors.empty()) return;
    // With 10 colours, an index of 10 or -2 becomes 0 and stays so.
    if (indexColor < -1 || indexColor >= int(colors.size())) indexColor = 0;
    SetColor(indexColor == -1 ? Random.Pick(colors) : colors[indexColor]);
}

}  // namespace Base
