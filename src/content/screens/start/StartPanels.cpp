/*
 * Builds three start-up pages and hands their controls to the component that owns each: a notice
 * about data use, an offer to update and a question about the year of birth. AddPage makes every
 * page inactive on a canvas under its owner, which has to switch it on through the stored
 * reference. The first two share the frame from AddDialog; the age gate instead takes its height
 * and position from the ad beside it, so its lengths start out in density units. No button gets a
 * handler here.
 */
#include "content/screens/start/StartPanels.h"

#include "content/screens/Widgets.h"
#include "engine/host/App.h"
#include "services/AdsSplash.h"
#include "services/InAppUpdate.h"
#include "services/UMP.h"

namespace Content {
namespace {

constexpr Vec2 ButtonSize{400.f, Theme::TouchSize};
constexpr Vec2 LeftButton{-220.f, 48.f};
constexpr Vec2 RightButton{220.f, 48.f};
constexpr Vec2 RectangleAd{300.f, 250.f};  ///< density units
constexpr float AgeGateWidth = 860.f;
constexpr float AdGap = 48.f;  ///< between the age gate and its ad

/// Canvas units to the density unit in which ads are measured, as the screen canvases scale.
float UnitsPerDensityUnit() {
    // A screen wider than 16:9 is 1080 units high, any other 1920 units wide. At 2400 by 1080
    // pixels a unit is one pixel, so a density of 2.5 gives 2.5 units to the density unit.
    const Vec2 screen = App::screenSize;
    const float pixelsPerUnit = screen.x > screen.y * 16.f / 9.f ? screen.y / 1080.f : screen.x / 1920.f;
    return App::density() / pixelsPerUnit;
}

SceneObject& AddPage(Parent parent, std::string name) {
    // The caller gets the page, not the canvas, so switching it on or off leaves the canvas itself
    // alone.
    SceneObject& page = AddRect(AddScreenCanvas(parent, "Canvas", Theme::Order::StartUp), std::move(name)).object();
    page.SetActive(false);
    return page;
}

// Callers add their buttons to the returned panel. The text ends 254 + 140 = 394 units below the
// top, so anything further has to start below that.
Image& AddDialog(SceneObject& page, std::string icon, std::string_view title, std::string_view text) {
    AddBlocker(page, Theme::Dim.WithAlpha(0.55f));
    Image& panel = AddPanel(page, "Panel", Centered({1000.f, 620.f}, {0.f, 50.f}), Theme::Sheet);
    AddIcon(panel, "Icon", At(Align::Top, {0.f, -44.f}, Vec2{110.f}), std::move(icon), Theme::Accent);
    AddLabel(panel, "Title", Band(Align::Top, 76.f, -164.f, 50.f), title, Theme::Title);
    AddLabel(panel, "Text", Band(Align::Top, 140.f, -254.f, 80.f), text, Theme::Body, Theme::Muted);
    return panel;
}

void AddYearPicker(AdsSplash& splash, Parent panel) {
    // The row's foot, 166 + 130 = 296 units down, is PickerFoot in AddAgreement: change both
    // together. Its parts take 210 + 24 + 280 + 24 + 210 = 748 of the gate's 860 units.
    StackLayout& row = AddRow(panel, "Picker", Band(Align::Top, 130.f, -166.f), 24.f);
    const Place side = Sized(210.f, Theme::TouchSize);
    splash.yearPrevButton = AddButton(row, "EarlierYear", side, "", ButtonKind::Secondary, "remove");
    Image& well = AddPlate(row, "Year", Sized(280.f, 130.f), Theme::Well);
    splash.yearNextButton = AddButton(row, "LaterYear", side, "", ButtonKind::Secondary, "add");
    splash.yearPrevButtonContent = LabelOf(splash.yearPrevButton);
    splash.yearNextButtonContent = LabelOf(splash.yearNextButton);
    splash.yearSelectContent =
        AddLabel(well, "Label", Stretched(), "", Theme::Resized(Theme::Number, 80.f), Theme::Gold);
}

/// `height` is the panel's: it is as tall as its ad, which grows on a wide screen, and the row keeps midway between the
/// year picker and the button.
void AddAgreement(AdsSplash& splash, Parent panel, float height) {
    constexpr float PickerFoot = 296.f;
    constexpr float Row = 88.f;
    // The height left over once the picker, this row, the button and the 24 units under the button
    // are taken off. Half of it goes above the row; on a short panel the row still keeps 12 units
    // from the picker, at the expense of the gap above the button.
    const float room = height - PickerFoot - 24.f - ButtonSize.y - Row;
    StackLayout& row =
        AddRow(panel, "Agreement", Band(Align::Top, Row, -PickerFoot - std::max(room * 0.5f, 12.f)), 0.f);
    // The splash gets the whole row, so that the check box and the link can be shown or hidden as
    // one.
    splash.consentNotice = row.object();
    // With no spacing in the row, the caption of the box runs on into that of the button, and the
    // two read as one sentence.
    splash.igreeToogle = AddCheckBox(row, "Agree", Sized(270.f, 88.f), "I agree to the");
    splash.privacyPolicyButton =
        AddButton(row, "PrivacyPolicy", Sized(310.f, 88.f), "PRIVACY POLICY", ButtonKind::Quiet);
    LabelOf(splash.privacyPolicyButton).color = Theme::Gem;
}

}  // namespace

void BuildTrackingPanel(UMP& consent) {
    consent.content = AddPage(consent, "TrackingPanel");
    Image& panel = AddDialog(*consent.content, Theme::Icons::Bike, "WELCOME TO KICKSTAND",
                             "The game is free to play, and ads keep it that way. We use data about how you play to "
                             "improve it and to show fewer, better ads.");
    // Buttons 400 wide, centred 220 to either side of the middle, leave 40 units between them, the
    // same as the spacing of the update panel's row.
    consent.privacyPolicyButton = AddButton(panel, "PrivacyPolicy", At(Align::Bottom, LeftButton, ButtonSize),
                                            "PRIVACY POLICY", ButtonKind::Secondary);
    consent.continueButton = AddButton(panel, "AllowTracking", At(Align::Bottom, RightButton, ButtonSize), "CONTINUE");
}

void BuildUpdatePanel(InAppUpdate& update) {
    update.content = AddPage(update, "UpdatePanel");
    Image& panel =
        AddDialog(*update.content, "system_update", "A NEW VERSION IS OUT",
                  "Update now for the latest bikes, tracks and fixes.\nYour garage and your cash stay as they are.");
    // Starts empty, just under the dialog's text, which ends at 394.
    update.updateStatus =
        AddLabel(panel, "Status", Band(Align::Top, 44.f, -396.f, 60.f), "", Theme::Label, Theme::Gold);
    // A row, so that the update button takes the middle when there is no way round it.
    StackLayout& row = AddRow(panel, "Buttons", Band(Align::Bottom, ButtonSize.y, RightButton.y), 40.f);
    const Place place = Sized(ButtonSize.x, ButtonSize.y);
    update.laterButton = AddButton(row, "UpdateLater", place, "LATER", ButtonKind::Secondary);
    update.updateButton = AddButton(row, "UpdateNow", place, "UPDATE", ButtonKind::Primary, "download");
}

void BuildAgeGate(AdsSplash& splash) {
    splash.actionScreen = AddPage(splash, "AgeGate");
    // As tall as the ad and level with it.
    const float unit = UnitsPerDensityUnit();
    // With 2.5 units to the density unit, the ad's left edge lies (220 - 150) * 2.5 = 175 units
    // right of the middle. The panel's centre is then at 175 - 48 - 430 = -303 and its right edge
    // at 127, one AdGap short of the ad.
    const float adLeft = (AgeGateAdOffset.x - RectangleAd.x * 0.5f) * unit;
    const Vec2 middle{adLeft - AdGap - AgeGateWidth * 0.5f, AgeGateAdOffset.y * unit};
    const float height = RectangleAd.y * unit;
    Image& panel = AddPanel(splash.actionScreen, "Panel", Centered({AgeGateWidth, height}, middle), Theme::Sheet);
    AddLabel(panel, "Title", Band(Align::Top, 76.f, -28.f, 50.f), "YOUR YEAR OF BIRTH", Theme::Title);
    AddLabel(panel, "Text", Band(Align::Top, 44.f, -102.f, 50.f), "So that the ads you see suit your age.", Theme::Body,
             Theme::Muted);
    AddYearPicker(splash, panel);
    AddAgreement(splash, panel, height);

    // The dim twin holds the place of the button, which comes and goes.
    const Place confirm = At(Align::Bottom, {0.f, 24.f}, ButtonSize);
    Image& hint = AddPlate(panel, "Hint", confirm, Theme::Well);
    AddLabel(hint, "Label", Stretched(), "PICK A YEAR", Theme::Heading, Theme::Muted.WithAlpha(0.5f));
    splash.yearConfirmButton = AddButton(panel, "ConfirmYear", confirm, "CONFIRM");
    splash.yearConfirmButton->object().AddComponent<DesignedOverlay>();
}

}  // namespace Content
