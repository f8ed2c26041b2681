/*
 * Builds the canvases that stand in for system screens, and the plain parts that fill them. A view
 * owns one canvas from its constructor to its destructor, and its layer decides both the sorting
 * order and whether the whole canvas counts as a designed overlay. The functions of `SystemLook`
 * keep no state: they add images, texts and buttons under the parent they are given, and return
 * the part that a caller goes on to fill or subscribe to.
 */
#include "platform/standin/StandInView.h"

#include "engine/host/App.h"
#include "engine/scene/Scene.h"

namespace Platform {

using namespace Engine;

StandInView::StandInView(std::string name, Layer layer) : canvas(SceneObject::Create(std::move(name))) {
    // The layer's number is the sorting order, 1000 for an ad view, 1001 for a full-screen ad and
    // 1002 for a dialog, so a dialog lies above both kinds of ad.
    MakeCanvas(*canvas, int(layer));
    // A full-screen ad hides the game on purpose; a dialog's sheet should not hide what the game shows beside it.
    if (layer == Layer::FullScreenAd) canvas->AddComponent<DesignedOverlay>();
    Scenes::KeepAcrossLoads(*canvas);
}

StandInView::~StandInView() {
    // The canvas may be gone already, hence the check. Hiding it first takes it off the screen
    // without relying on when the destruction takes effect.
    if (canvas) canvas->SetActive(false);
    Destroy(canvas);
}

namespace SystemLook {

Image& AddSheet(Parent parent, std::string icon, std::string_view title, std::string_view text,
                std::string_view footnote) {
    Image& dim = AddImage(parent, "Dim", Stretched(), Colors::Black.WithAlpha(0.55f));
    // The dim takes the pointers, so that a tap beside the sheet does not reach the game
    // underneath.
    dim.takesPointers = true;
    dim.object().AddComponent<DesignedOverlay>();
    Image& sheet = AddImage(parent, "Sheet", Centered({1000.f, 680.f}, {0.f, 30.f}), Paper, 40.f);
    // The sheet lies over the game by design, as the dim does; what shows beside it must still be whole.
    sheet.object().AddComponent<DesignedOverlay>();
    Image& badge = AddImage(sheet, "Badge", At(Align::Top, {0.f, -44.f}, Vec2{120.f}), Wash, Image::Round);
    AddSymbol(badge, Stretched(26.f), std::move(icon), Tint);
    AddText(sheet, "Title", Band(Align::Top, 70.f, -180.f, 50.f), title, {.font = Font::Bold, .size = 48.f}, Ink);
    AddText(sheet, "Text", Band(Align::Top, 220.f, -260.f, 70.f), text, {.size = 31.f, .wrap = true}, Faint);
    AddText(sheet, "Footnote", Band(Align::Bottom, 36.f, 18.f, 40.f), footnote, {.size = 22.f}, Faint.WithAlpha(0.8f));
    return sheet;
}

Button& AddPill(Parent parent, std::string name, const Place& place, std::string_view label, Color face, Color ink) {
    Image& pill = AddImage(parent, std::move(name), place, face, Image::Round);
    pill.takesPointers = true;
    // The label grows with the pill's height: one of 96 units gets a text of 96 * 0.36 + 2 =
    // 36.56.
    AddText(pill, "Label", Stretched({20.f, 0.f, 20.f, 0.f}), label,
            {.font = Font::Bold, .size = place.sizeDelta.y * 0.36f + 2.f}, ink);
    return pill.object().AddComponent<Button>();
}

Image& AddSymbol(Parent parent, const Place& place, std::string icon, Color color) {
    Image& symbol = AddImage(parent, "Symbol", place, color);
    symbol.icon = std::move(icon);
    return symbol;
}

// Turns pixels into anchors, which are shares of the screen counted from the bottom, so y is
// flipped and the edges swap roles. On a screen of 1000 by 2000, the pixels from (0, 1500) to
// (1000, 2000) give anchors from (0, 0) to (1, 0.25). The size delta stays zero because the
// anchors alone span the rectangle.
Place OnScreen(Rect pixels) {
    const Vec2 topLeft = pixels.min / App::screenSize;
    const Vec2 bottomRight = pixels.max() / App::screenSize;
    return {.anchorMin = {topLeft.x, 1.f - bottomRight.y},
            .anchorMax = {bottomRight.x, 1.f - topLeft.y},
            .sizeDelta = {0.f, 0.f}};
}

}  // namespace SystemLook

}  // namespace Platform
