#include "platform/ads/TestAdverts.h"

#include "engine/ui/Canvas.h"

namespace Platform::TestAdverts {
namespace {

using namespace Engine;
using namespace SystemLook;

// One look for both layouts. `icon` is the symbol's name, and the two colours are the ends of the
// poster's gradient.
struct Advert {
    const char* name;
    const char* slogan;
    const char* action;
    const char* icon;
    Color deep;
    Color bright;
};

constexpr Advert Adverts[] = {
    {"Gravel & Grind", "Coffee for the long way round", "Find a cup", "local_cafe", Color::Hex(0x3B2016),
     Color::Hex(0xB4692F)},
    {"Nimbus Helmets", "Light as a cloud. Rather harder.", "Try one on", "sports_motorsports", Color::Hex(0x12275E),
     Color::Hex(0x2F80D9)},
    {"Pier Nine Pizza", "Hot at the harbour until late", "See the menu", "local_pizza", Color::Hex(0x5E1220),
     Color::Hex(0xD9482F)},
    {"Fernway Gardens", "Slow down for an afternoon", "Plan a visit", "park", Color::Hex(0x0C3B33),
     Color::Hex(0x27A06B)},
};

const Advert& NextAdvert() {
    static size_t shown = 0;
    // The count is shared by all formats and wraps around, so with four adverts the fifth call
    // returns the first again. A view that refreshes therefore changes its advert.
    return Adverts[shown++ % std::size(Adverts)];
}

Image& AddGround(Parent parent, const Advert& advert) {
    Image& ground = AddImage(parent, "Advert", Stretched());
    ground.gradient = {{{0.f, advert.deep}, {1.f, advert.bright}}};
    // Makes the whole area of the advert take pointers, not just its button.
    ground.takesPointers = true;
    return ground;
}

void AddTestMark(Parent parent, const Place& place) {
    Image& mark = AddImage(parent, "TestMark", place, Color::Hex(0xFFD84D), 8.f);
    // The label follows the mark's height: 36 units give a text size of 21.6.
    AddText(mark, "Label", Stretched(), "Test ad", {.font = Font::Bold, .size = place.sizeDelta.y * 0.6f}, Ink);
}

}  // namespace

Button& AddStrip(Parent parent) {
    const Advert& advert = NextAdvert();
    Image& ground = AddGround(parent, advert);
    // Replaces the gradient from AddGround with a darker one that leaves out the bright colour,
    // which the button uses here.
    ground.gradient = {{{0.f, advert.deep.Shaded(0.6f)}, {1.f, advert.deep}}};
    StackLayout& row = AddRow(ground, "Row", Stretched(), 22.f);
    AddTestMark(row, Sized(104.f, 36.f));
    AddSymbol(row, Sized(48.f, 48.f), advert.icon, Paper);
    // The width of 0 is only a start; FitWidth sets it from the text, as names and slogans differ
    // in length.
    FitWidth(AddText(row, "Name", Sized(0.f, 50.f), advert.name, {.font = Font::Bold, .size = 32.f}, Paper));
    FitWidth(AddText(row, "Slogan", Sized(0.f, 50.f), advert.slogan, {.size = 27.f}, Paper.WithAlpha(0.75f)));
    return AddPill(row, "VisitAdvertiser", Sized(210.f, 56.f), advert.action, advert.bright);
}

Button& AddPoster(Parent parent, float scale) {
    const Advert& advert = NextAdvert();
    Image& ground = AddGround(parent, advert);
    // Clips what reaches past the ground, such as the largest halo, which is wider than the poster
    // itself.
    ground.object().AddComponent<Mask>();
    AddTestMark(ground, At(Align::TopLeft, Vec2{16.f, -16.f} * scale * scale, Vec2{104.f, 36.f} * scale));

    RectTransform& poster = AddRect(ground, "Poster", Centered({600.f, 500.f}));
    // The contents are laid out for 600 x 500 and scaled as a whole, so the places below are in
    // unscaled units. A scale of 1.6 makes the poster 960 x 800.
    poster.transform().setLocalScale(Vec3{scale});
    // Faint discs around one centre. Where they overlap their opacity adds up, so the middle,
    // under all three, is the lightest.
    for (const float diameter : {900.f, 600.f, 330.f}) {
        AddImage(poster, "Halo", Centered(Vec2{diameter}, {0.f, 110.f}), Paper.WithAlpha(0.05f), Image::Round);
    }
    Image& badge = AddImage(poster, "Badge", Centered(Vec2{180.f}, {0.f, 110.f}), Paper, Image::Round);
    AddSymbol(badge, Stretched(34.f), advert.icon, advert.bright);
    AddText(poster, "Name", Centered({560.f, 70.f}, {0.f, -35.f}), advert.name, {.font = Font::Bold, .size = 56.f},
            Paper);
    AddText(poster, "Slogan", Centered({560.f, 40.f}, {0.f, -92.f}), advert.slogan, {.size = 27.f},
            Paper.WithAlpha(0.8f));
    return AddPill(poster, "VisitAdvertiser", Centered({280.f, 72.f}, {0.f, -176.f}), advert.action, Paper,
                   advert.deep);
}

// Switches the image as well as the button, so the face takes no pointers while closing is not
// allowed. The Button must therefore sit on the same object as an Image, as AddCloseControls
// arranges.
void CloseControls::SetClosable(bool closable) const {
    button->interactable = closable;
    button->GetComponent<Image>()->takesPointers = closable;
}

CloseControls AddCloseControls(Parent parent) {
    Image& face = AddImage(parent, "CloseAd", At(Align::TopRight, {-40.f, -36.f}, Vec2{100.f}),
                           Colors::Black.WithAlpha(0.5f), Image::Round);
    AddSymbol(face, Stretched(24.f), "close", Paper);
    // A child of the face, so hiding the button's object hides the ring too. The caption belongs
    // to the parent and stays.
    Image& ring = AddImage(face, "Timer", Stretched(), Paper, Image::Round);
    ring.thickness = 6.f;
    ring.fillMode = FillMode::Clockwise;
    Text& caption = AddText(parent, "Caption", At(Align::TopRight, {-164.f, -56.f}, {600.f, 60.f}), "",
                            {.font = Font::Bold, .size = 36.f, .align = Align::Right, .tabularDigits = true}, Paper);
    return {face.object().AddComponent<Button>(), caption, ring};
}

AdResponseInfo NewResponse() {
    static int responses = 0;
    // Counted up before use, so the first is "response-1". The count is shared by all formats,
    // which keeps the ids distinct within a run.
    return {fmt::format("response-{}", ++responses), AdSource{"1", "Test network", "1-1", "Default"}};
}

AdValue Earnings(std::int64_t micros) {
    // An amount of 12'000 stands for 0.012 USD.
    return {micros, AdValuePrecision::Estimated, "USD"};
}

}  // namespace Platform::TestAdverts
