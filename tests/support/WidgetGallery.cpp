/*
 * Lays out sample widgets in a single panel, to be looked at: no handler is attached here.
 * Buttons, tabs and cards fill the left column, inputs and gauges the right one, and their sample
 * values and states are set as they are made.
 */
#include "support/WidgetGallery.h"

namespace Testing {
namespace {

using namespace Content;

// The rows must fit the column's 640 units: heights of 96, four times 88 and 110 with five gaps of
// 16 make 638, so another row needs a taller column.
void AddButtons(Parent column) {
    AddButton(column, "Play", Sized(480.f, 96.f), "PLAY", ButtonKind::Primary, "play_arrow");
    // Two buttons of 232 and the gap of 16 fill the row's 480.
    StackLayout& pair = AddRow(column, "Pair", Sized(480.f, 88.f), 16.f);
    AddButton(pair, "Buy", Sized(232.f, 88.f), "2,500", ButtonKind::Cash, Theme::Icons::Cash);
    AddButton(pair, "Video", Sized(232.f, 88.f), "FREE", ButtonKind::Video);
    StackLayout& second = AddRow(column, "Second", Sized(480.f, 88.f), 16.f);
    AddButton(second, "Garage", Sized(232.f, 88.f), "GARAGE", ButtonKind::Secondary);
    AddButton(second, "Quit", Sized(232.f, 88.f), "QUIT", ButtonKind::Danger);
    StackLayout& small = AddRow(column, "Small", Sized(480.f, 88.f), 12.f);
    AddIconButton(small, "Settings", Sized(88.f, 88.f), Theme::Icons::Settings);
    // Shows how a button looks while it cannot be pressed.
    AddIconButton(small, "Locked", Sized(88.f, 88.f), Theme::Icons::Lock, ButtonKind::Primary).interactable = false;
    AddButton(small, "No", Sized(270.f, 88.f), "NO THANKS", ButtonKind::Quiet);

    StackLayout& tabs = AddRow(column, "Tabs", Sized(480.f, 88.f), 10.f);
    // The group sits on the row itself and is handed to each tab, which ties their toggles
    // together.
    auto& group = tabs.object().AddComponent<ToggleGroup>();
    AddTab(tabs, "Bikes", Sized(210.f, 88.f), group, "BIKES", Theme::Icons::Bike).setOn(true);
    AddTab(tabs, "Paint", Sized(150.f, 88.f), group, "PAINT");
    AddTab(tabs, "Riders", Sized(100.f, 88.f), group, "", "person");

    // Six cells of 130 take 780 units even before the gaps, more than the 480 in view, so there is
    // something to scroll.
    ScrollView& cards = AddScrollCells(column, "Cards", Sized(480.f, 110.f), {130.f, 110.f}, 12.f);
    for (const char* icon : {"speed", "bolt", "build", "timer", "star", "diamond"}) {
        Image& card = AddPanel(cards.content, icon, Sized(0.f, 0.f), Theme::Card);
        AddIcon(card, "Icon", Stretched(22.f), icon, Theme::Gem);
        MakeButton(card);
    }
}

// Seven rows, 512 units high in all, and six gaps of 20 make 632 of the column's 640.
void AddInputs(Parent column) {
    AddDropdown(column, "Camera", Sized(480.f, 88.f), {"Chase camera", "Helmet camera", "Cinematic"});
    AddTextInput(column, "Name", Sized(480.f, 88.f), "Your name");
    AddSwitch(column, "Sound", Sized(480.f, 64.f), "Sound", true);
    AddCheckBox(column, "Vibration", Sized(480.f, 64.f), "Vibration");
    AddSlider(column, "Volume", Sized(480.f, 56.f)).setValue(0.6f);
    AddProgressBar(column, "Progress", Sized(480.f, 22.f)).setValue(0.35f);

    StackLayout& gauges = AddRow(column, "Gauges", Sized(480.f, 130.f), 20.f);
    Image& ring = AddImage(gauges, "Ring", Sized(120.f, 120.f), Theme::Nitro, Image::Round);
    ring.thickness = 12.f;
    ring.fillMode = FillMode::Clockwise;
    // The label inside the ring is plain text, so its 70 has to be kept in step with this 0.7 by
    // hand.
    ring.setFillAmount(0.7f);
    AddHudLabel(ring, "Value", Stretched(), "70");
    // Mixes bold, italic, colour and an inline icon in one label, to show the markup together.
    AddLabel(gauges, "Story", Sized(340.f, 130.f),
             "Ride <b>fast</b>, land <i>clean</i> and earn <color=#FFCB3D><icon=paid> 250</color> for every stunt.",
             Theme::Aligned(Theme::Body, Align::Left), Theme::Muted);
}

}  // namespace

Engine::Canvas& AddWidgetGallery(Engine::SceneObject& parent) {
    Canvas& canvas = MakeCanvas(parent.AddChild("Gallery"), Theme::Order::Screens);
    Image& panel = AddPanel(canvas, "Panel", At(Align::Right, {-Theme::Margin, 0.f}, {1100.f, 800.f}));
    AddLabel(panel, "Title", Band(Align::Top, 80.f, -24.f, 44.f), "KICKSTAND",
             Theme::Aligned(Theme::Title, Align::Left));
    AddAmount(AddPlate(panel, "Wallet", At(Align::TopRight, {-44.f, -30.f}, {280.f, 68.f}), Theme::Well), "Cash",
              Stretched(), "12,480");
    // A margin of 44 and a width of 480 on either side leave 52 units between the columns;
    // starting 124 down leaves 36 below them.
    AddButtons(AddColumn(panel, "Buttons", At(Align::TopLeft, {44.f, -124.f}, {480.f, 640.f}), 16.f));
    AddInputs(AddColumn(panel, "Inputs", At(Align::TopRight, {-44.f, -124.f}, {480.f, 640.f}), 20.f));
    return canvas;
}

}  // namespace Testing
