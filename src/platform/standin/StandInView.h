#pragma once

#include <string>

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"

namespace Platform {

/// A canvas of a stand-in, above all of the game's. It survives scene loads and goes with this object. It starts
/// hidden.
class StandInView : public Engine::Object {
public:
    /// Sorting orders.
    enum class Layer { AdView = 1000, FullScreenAd, Dialog };

    StandInView(std::string name, Layer layer);
    StandInView(const StandInView&) = delete;
    ~StandInView() override;

    Engine::SceneObject& root() const { return *canvas; }
    void SetVisible(bool visible) const { canvas->SetActive(visible); }

private:
    Engine::Ref<Engine::SceneObject> canvas;
};

/// The plain, light look of the system's own dialogs, which the player can tell from the game's.
namespace SystemLook {

inline constexpr Engine::Color Paper = Engine::Color::Hex(0xFAFBFD);
inline constexpr Engine::Color Ink = Engine::Color::Hex(0x1C2230);
inline constexpr Engine::Color Faint = Engine::Color::Hex(0x5B6478);
inline constexpr Engine::Color Tint = Engine::Color::Hex(0x2563EB);
inline constexpr Engine::Color Wash = Engine::Color::Hex(0xE4EAF6);

/// Dims the screen and puts a sheet in its middle, with an icon, a title, a text and a footnote. The band from 70 to
/// 170 units above its lower edge is free for buttons.
Engine::Image& AddSheet(Engine::Parent parent, std::string icon, std::string_view title, std::string_view text,
                        std::string_view footnote);
/// A round-ended button.
Engine::Button& AddPill(Engine::Parent parent, std::string name, const Engine::Place& place, std::string_view label,
                        Engine::Color face = Tint, Engine::Color ink = Paper);
Engine::Image& AddSymbol(Engine::Parent parent, const Engine::Place& place, std::string icon, Engine::Color color);
/// A rectangle of the screen, given in pixels from its top left corner.
Engine::Place OnScreen(Engine::Rect pixels);

}  // namespace SystemLook

}  // namespace Platform
