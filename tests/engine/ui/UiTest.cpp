/*
 * Exercises the user interface as a player meets it: layout, text, pointers, controls, drawing and
 * the check that reports layout faults. The fixture makes a canvas on a 1920 by 1080 screen, where
 * one canvas unit is one pixel, and the tests add widgets to it or load a ready-made gallery. Most
 * steps need a frame to run before positions, taps or faults are read. Screen positions count from
 * the bottom left.
 */
#include "engine/host/App.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Inspect.h"
#include "support/Screen.h"
#include "support/WidgetGallery.h"

namespace Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Phase = PointerEvent::Phase;

class Ui : public ::testing::Test {
protected:
    void SetUp() override {
        // Set ahead of the canvas, so that the pixel values in the tests hold at a scale of 1.
        App::screenSize = {1920.f, 1080.f};
        root = SceneObject::Create("Root");
        canvas = MakeCanvas(root->AddChild("Canvas"), 0);
        root->SetActive(true);
    }

    void ShowGallery() {
        AddWidgetGallery(*root);
        // The widgets need a frame of layout before they can be tapped or read.
        RunFrames();
    }

    template <class T>
    T& Named(std::string_view name) {
        // The name must exist under the root and its object must carry a T, since both results are
        // dereferenced directly.
        return *root->transform().FindDeep(name)->object().GetComponent<T>();
    }

    Ref<SceneObject> root;
    Ref<Canvas> canvas;
};

void ExpectPixels(const UiComponent& widget, Rect expected) {
    const Rect actual = widget.rectTransform().screenRect();
    // The errors in position and in size are added up, and together they must stay below a
    // twentieth of a pixel.
    EXPECT_LT(Distance(actual.min, expected.min) + Distance(actual.size, expected.size), 0.05f)
        << widget.name() << " is at " << actual.min.x << ", " << actual.min.y << " and measures " << actual.size.x
        << " x " << actual.size.y;
}

class ContactLog : public Component, public ContactHandler, public PressHandler {
public:
    // All callbacks append to one string, so a comparison checks their order as well as their
    // number.
    std::string log;

    void OnPointerEnter(const Pointer&) override { log += "enter "; }
    void OnPointerExit(const Pointer&) override { log += "exit "; }
    void OnPointerDown(const Pointer&) override { log += "down "; }
    void OnPointerUp(const Pointer&) override { log += "up "; }
    void OnPointerClick(const Pointer&) override { log += "click "; }
};

TEST_F(Ui, RectanglesFollowTheWindowAndTheirTransforms) {
    Image& corner = AddImage(canvas, "Corner", At(Align::TopRight, {-20.f, -20.f}, {200.f, 100.f}));
    Image& inside = AddImage(corner, "Inside", Stretched({10.f, 20.f, 30.f, 40.f}));
    // The corner image spans 1700 to 1900 across and 960 to 1060 up. The insets are left, bottom,
    // right and top, which leaves 1710 to 1870 and 980 to 1020.
    ExpectPixels(inside, {{1710.f, 980.f}, {160.f, 40.f}});

    corner.transform().setPosition(corner.transform().position() + Axis::Left);
    // One unit of world space is 100 canvas units, so -20 becomes -120.
    EXPECT_NEAR(corner.rectTransform().anchoredPosition().x, -120.f, 0.01f);

    App::screenSize = {960.f, 720.f};
    RunFrames();
    // The scale follows the width, 960 / 1920 = 0.5, and not the height. The right edge lies at
    // 960 - 120 * 0.5 = 900 and the top at 720 - 20 * 0.5 = 710.
    ExpectPixels(corner, {{800.f, 660.f}, {100.f, 50.f}});
}

TEST_F(Ui, LayoutFollowsTextsAndChildrenThatComeAndGo) {
    StackLayout& row = FitWidth(AddRow(canvas, "Row", At(Align::BottomLeft, {}, {0.f, 100.f}), 10.f));
    Image& first = AddImage(row, "First", Sized(50.f, 50.f));
    Text& label = FitWidth(AddText(row, "Label", Sized(0.f, 40.f), "1", {}));
    Image& last = AddImage(row, "Last", Sized(30.f, 100.f));
    label.setText("A longer text");
    RunFrames();
    const float width = label.preferredWidth();
    // The row is 100 high, so an image of 50 is centred with 25 below it.
    ExpectPixels(first, {{0.f, 25.f}, {50.f, 50.f}});
    // Before the last image come 50 for the first, two gaps of 10 and the label's own width.
    ExpectPixels(last, {{70.f + width, 0.f}, {30.f, 100.f}});

    Destroy(first.object());
    RunFrames(2);
    // The label, one gap of 10 and the last image's 30 remain; the gap beside the destroyed image
    // must go too.
    ExpectPixels(row, {{}, {40.f + width, 100.f}});
}

TEST_F(Ui, TextWrapsShrinksKernsAndReadsTags) {
    Text& label =
        AddText(canvas, "Label", Centered({200.f, 90.f}), "one two three four five six seven", {.wrap = true});
    // At full size the wrapped text is too tall for its rectangle, so the bounds below hold only
    // if it is shrunk.
    EXPECT_GT(label.preferredHeight(), 90.f);
    EXPECT_LE(label.textRect().size.x, 200.1f);
    EXPECT_LE(label.textRect().size.y, 98.f);

    const auto widthOf = [&](std::string_view text) {
        label.setText(text);
        return label.preferredWidth();
    };
    // Kerning must draw the pair together by more than one unit, compared with the two letters
    // measured alone.
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 1.f);
    EXPECT_NEAR(widthOf("<size=50%>wide</size>"), widthOf("wide") * 0.5f, 0.01f);
    label.setText("<b>1</b> <<color=#F00>2</color> <icon=star><nope>");
    // Known tags vanish, the icon included, while a lone bracket and an unknown tag stay as they
    // were typed.
    EXPECT_EQ(label.plainText(), "1 <2 <nope>");
}

TEST_F(Ui, OnlyAPointerThatIsDownEntersAndEachIsFollowedAlone) {
    const auto addPad = [&](float x) -> ContactLog& {
        Image& pad = AddImage(canvas, "Pad", At(Align::BottomLeft, {x, 0.f}, {100.f, 100.f}));
        // Without this the image would not be hit, and its log would stay empty.
        pad.takesPointers = true;
        return pad.object().AddComponent<ContactLog>();
    };
    ContactLog& left = addPad(0.f);
    ContactLog& right = addPad(200.f);

    // The mouse hovers with no button down, which must not count as entering.
    Point(Phase::Move, {50.f, 50.f}, PointerEvent::Mouse);
    EXPECT_EQ(left.log, "");

    Point(Phase::Down, {50.f, 50.f}, 0);
    Point(Phase::Down, {250.f, 50.f}, 1);
    Point(Phase::Up, {250.f, 50.f}, 1);
    Point(Phase::Move, {250.f, 50.f}, 0);
    // The release goes to the left pad, where this pointer was pressed, although it now lies over
    // the right one. The right pad gets only an exit, and neither pad a click, because press and
    // release fell on different pads.
    Point(Phase::Up, {250.f, 50.f}, 0);
    EXPECT_EQ(left.log, "enter down exit up ");
    EXPECT_EQ(right.log, "enter down up click exit enter exit ");
}

TEST_F(Ui, ADragScrollsInsteadOfClickingAndTheListSpringsBack) {
    ShowGallery();
    int clicks = 0;
    Named<Button>("bolt").onClick.Subscribe(root, [&] { ++clicks; });
    RectTransform& content = *Named<ScrollView>("Cards").content;
    EXPECT_EQ(Inspect::FindTapTarget("diamond").problem, "is off screen");
    // A plain tap comes first, to show that the button does count clicks; the drag must then leave
    // the total at 1.
    Tap("bolt");

    // Taken before the drag, since the button moves along with the content.
    const Vec2 start = TapPoint("bolt");
    Point(Phase::Down, start);
    Point(Phase::Move, start - Vec2{600.f, 0.f});
    Point(Phase::Up, start - Vec2{600.f, 0.f});
    RunFor(2.f);
    EXPECT_EQ(clicks, 1);
    // At rest the content's right edge lies at 480, flush with the end of the list, wherever the
    // drag had pulled it.
    EXPECT_NEAR(content.anchoredPosition().x, 480.f - content.size().x, 0.5f);
    EXPECT_TRUE(CanTap("diamond"));
}

TEST_F(Ui, ControlsAnswerTapsAndKeys) {
    ShowGallery();
    Tap("paint");
    // The second tap must not switch it off: one of the group stays chosen.
    Tap("paint");
    EXPECT_TRUE(Named<Toggle>("Paint").isOn());
    EXPECT_FALSE(Named<Toggle>("Bikes").isOn());

    Tap("Volume");
    // A tap lands in the middle of the slider, which sets it to half.
    EXPECT_NEAR(Named<Slider>("Volume").value(), 0.5f, 0.01f);

    Tap("Camera");
    // The open list lays a catcher over the rest of the screen, so other buttons are out of reach
    // until a choice is made.
    EXPECT_EQ(Inspect::FindTapTarget("PLAY").problem, "is covered by Outside");
    Tap("Cinematic");
    EXPECT_EQ(Named<Dropdown>("Camera").value(), 2);

    std::string entered;
    Named<TextInput>("Name").onEndEdit.Subscribe(root, [&](std::string text) { entered = text; });
    Tap("Name");
    // The backspace must take away the whole last letter, though it is two bytes long in UTF-8.
    Input::FeedText("Zoëé\b");
    RunFrames();
    // One tap does two things: it ends the editing, which reports the text, and it flips this
    // toggle.
    Tap("Sound");
    EXPECT_EQ(entered, "Zoë");
    EXPECT_FALSE(Named<Toggle>("Sound").isOn());

    Named<Button>("Locked").onClick.Subscribe(root, [] { FAIL() << "a disabled button was clicked"; });
    Tap("Locked");
}

TEST_F(Ui, WhatHasFadedOutIsNeitherReadNorHitNorDrawn) {
    ShowGallery();
    EXPECT_THAT(ScreenText(), HasSubstr("KICKSTAND"));
    // Text and triangles are there to begin with, so their absence further down is due to the
    // fade.
    EXPECT_FALSE(Overlay::Collect().indices().empty());

    Named<Image>("Panel").object().AddComponent<CanvasGroup>().alpha = 0.f;
    EXPECT_THAT(ScreenText(), Not(HasSubstr("KICKSTAND")));
    EXPECT_FALSE(CanTap("PLAY"));
    EXPECT_TRUE(Overlay::Collect().indices().empty());
}

// Joins widget, text and problem with single spaces; a widget without text therefore shows two
// spaces in a row.
std::vector<std::string> LayoutFaultList() {
    std::vector<std::string> faults;
    for (const Inspect::LayoutFault& fault : Inspect::LayoutFaults())
        faults.push_back(fmt::format("{} {} {}", fault.widget, fault.text, fault.problem));
    return faults;
}

TEST_F(Ui, TheLayoutCheckNamesTextThatIsCutOffTinyOrCovered) {
    // A least scale of 1 forbids shrinking, so the long word can't be made to fit its 120 units.
    const TextStyle wide{.size = 40.f, .minScale = 1.f};
    AddText(canvas, "Squeezed", At(Align::TopLeft, {20.f, -20.f}, {120.f, 60.f}), "OVERFLOWING", wide);
    // The rectangle runs from 1820 to 2120, which puts 200 of its 300 units beyond the screen.
    AddText(canvas, "Edge", At(Align::TopRight, {200.f, -20.f}, {300.f, 60.f}), "LEAVING", {.size = 40.f});
    AddText(canvas, "Fine", At(Align::TopLeft, {20.f, -300.f}, {300.f, 60.f}), "SMALL", {.size = 10.f});
    AddText(canvas, "Under", At(Align::BottomLeft, {20.f, 20.f}, {300.f, 60.f}), "PANEL", {.size = 40.f});
    // Added after the text and so drawn over it, from 100 onwards, while the text's rectangle
    // starts at 20.
    AddImage(canvas, "Panel", At(Align::BottomLeft, {100.f, 10.f}, {300.f, 100.f}), Colors::Black);

    Text& dimmed = AddText(canvas, "Dimmed", Centered({400.f, 60.f}, {0.f, 100.f}), "SHADED", {.size = 40.f});
    Text& hidden = AddText(canvas, "Hidden", Centered({400.f, 60.f}, {0.f, -100.f}), "GONE", {.size = 40.f});
    AddImage(canvas, "Shade", Centered({600.f, 100.f}, {0.f, 100.f}), Colors::Black.WithAlpha(0.5f))
        .object()
        .AddComponent<DesignedOverlay>();
    Image& sheet = AddImage(canvas, "Sheet", Centered({600.f, 100.f}, {0.f, -100.f}), Colors::Black);
    // The mark declares the covering intended, so the text beneath an opaque sheet is no fault.
    sheet.object().AddComponent<DesignedOverlay>();
    // It lies over both texts without such a mark, but at a tenth of full opacity it doesn't count
    // as covering them.
    AddImage(canvas, "OverBoth", Centered({1000.f, 400.f}), Colors::Black.WithAlpha(0.1f));
    RunFrames();

    EXPECT_THAT(LayoutFaultList(),
                ::testing::UnorderedElementsAre("Root/Canvas/Squeezed OVERFLOWING is cut off by its rectangle",
                                                "Root/Canvas/Edge LEAVING is cut off by the screen",
                                                "Root/Canvas/Fine SMALL is 10.0 pixels tall",
                                                "Root/Canvas/Under PANEL is covered by Root/Canvas/Panel"));

    // The shade lets the text show through, so a panel that is not meant to lie over it still counts.
    AddImage(canvas, "Stray", Centered({100.f, 100.f}, {0.f, 100.f}), Colors::White);
    // The sheet's own text is the sheet's to cover.
    AddText(sheet, "Own", Stretched(), "ON SHEET", {.size = 40.f});
    // The mark on the sheet doesn't extend to the badge, which hides part of the sheet's own text.
    AddImage(sheet, "Badge", Centered({60.f, 60.f}), Colors::White);
    // A text that fits its own rectangle may still run over the edge of the panel that it lies on.
    Image& tray = AddImage(canvas, "Tray", At(Align::TopLeft, {20.f, -400.f}, {200.f, 80.f}), Colors::Black);
    // The text's rectangle is 400 wide on a tray of 200, so the letters stay inside the one and
    // leave the other.
    AddText(tray, "Legend", At(Align::Left, {}, {400.f, 60.f}), "SPILLING OVER", {.size = 40.f});
    RunFrames();
    EXPECT_THAT(LayoutFaultList(),
                ::testing::Contains("Canvas/Tray/Legend SPILLING OVER runs over the edge of Root/Canvas/Tray"));
    EXPECT_THAT(LayoutFaultList(), ::testing::Contains("Root/Canvas/Dimmed SHADED is covered by Root/Canvas/Stray"));
    EXPECT_THAT(LayoutFaultList(),
                ::testing::Contains(::testing::HasSubstr("ON SHEET is covered by Canvas/Sheet/Badge")));
    EXPECT_THAT(LayoutFaultList(), ::testing::Not(::testing::Contains(::testing::HasSubstr("GONE"))));

    // Half the window halves every text.
    App::screenSize = {960.f, 540.f};
    dimmed.object().SetActive(false);
    hidden.object().SetActive(false);
    RunFrames();
    // Texts of size 40 now measure 20 pixels, which is still tall enough not to be reported.
    EXPECT_THAT(LayoutFaultList(), ::testing::Not(::testing::Contains(::testing::HasSubstr("PANEL is 20"))));
    EXPECT_THAT(LayoutFaultList(), ::testing::Contains("Root/Canvas/Fine SMALL is 5.0 pixels tall"));
}

TEST_F(Ui, APopupsEdgeNamesTheLettersItCutsAcrossAndTheButtonLeftPeekingOut) {
    const TextStyle style{.size = 40.f};
    // The sheet reaches from -100 to 300 in height, so its top edge runs along the middle of this
    // text. Its left edge at -500 only crosses the next text upright, which isn't reported.
    AddText(canvas, "Cut", Centered({400.f, 60.f}, {0.f, 300.f}), "CUT", style);
    AddText(canvas, "Beside", Centered({400.f, 60.f}, {-500.f, 100.f}), "BESIDE", style);
    AddText(canvas, "Hidden", Centered({400.f, 60.f}, {0.f, 100.f}), "HIDDEN", style);
    // This button spans 496 to 584 and the sheet ends at 500, so most of it shows. The one after
    // it, from 256 to 344, is hidden entirely and raises nothing.
    AddImage(canvas, "Stub", Centered({88.f, 88.f}, {540.f, 100.f})).object().AddComponent<Button>();
    AddImage(canvas, "Under", Centered({88.f, 88.f}, {300.f, 100.f})).object().AddComponent<Button>();
    Image& sheet = AddImage(canvas, "Sheet", Centered({1000.f, 400.f}, {0.f, 100.f}), Colors::Black);
    sheet.object().AddComponent<DesignedOverlay>();
    // On the part of the sheet that covers "BESIDE", its edges show nothing.
    AddImage(sheet, "Knob", Centered({40.f, 16.f}, {-480.f, 0.f}), Colors::White);
    RunFrames();

    EXPECT_THAT(LayoutFaultList(),
                ::testing::UnorderedElementsAre("Root/Canvas/Cut CUT is cut across by the edge of Root/Canvas/Sheet",
                                                "Root/Canvas/Stub  peeks out from under Root/Canvas/Sheet"));
}

TEST_F(Ui, ARadialFillCoversItsShareOfTheImage) {
    Image& square = AddImage(canvas, "Square", Centered({400.f, 400.f}));
    square.fillMode = FillMode::Clockwise;
    square.setFillAmount(0.75f);
    const Overlay overlay = Overlay::Collect();
    float area = 0.f;
    // Each three indices form a triangle. The square is the only widget, so their areas add up to
    // the filled part: 400 * 400 * 0.75 = 120,000.
    for (size_t i = 0; i < overlay.indices().size(); i += 3) {
        const auto corner = [&](size_t n) { return Vec3{overlay.vertices()[overlay.indices()[i + n]].position, 0.f}; };
        area += Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) * 0.5f;
        const Vec3 middle = (corner(0) + corner(1) + corner(2)) / 3.f;
        // The fill starts at the top and goes clockwise around the centre at 960, 540, so the
        // upper left quarter is the one left out. The limits allow one unit of slack.
        EXPECT_FALSE(middle.x < 959.f && middle.y > 541.f) << "the last quarter must stay empty";
    }
    EXPECT_NEAR(area, 120'000.f, 1500.f);
}

}  // namespace
}  // namespace Testing
