/*
 * Builds the screens that close a run and registers the pictures for the prize bar. AddEndOfRun
 * makes one faded root with a blocker and hangs three steps from it, the revive offer, the
 * progress towards a prize and the result, each with its own component whose fields are filled
 * here and which UIEndGame then holds. The result is put together by three helpers that share one
 * UIResult: the rank, the pay table and the buttons. They lay out the same panel by fixed offsets,
 * so moving one part means checking its neighbours.
 */
#include "content/screens/hud/Hud.h"
#include "content/screens/hud/Parts.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScreenCover.h"
#include "hud/results/UIEndGame.h"
#include "hud/results/UIResult.h"
#include "hud/results/UIRevice.h"
#include "hud/results/UIReward.h"

namespace Content {
namespace {

/// Narrow enough to stand beside the medium rectangle on a 4:3 screen.
constexpr Vec2 ResultSize{640.f, 820.f};
constexpr float WalletRoom = 100.f;                         ///< canvas units at the top of the screen
constexpr Color PrizeShadow = Color::Hex(0x4A5573, 0.95f);  ///< tints the prize where the bar has not reached

/// One of the screens that take turns under the panel.
RectTransform& AddStep(Parent panel, std::string name) {
    RectTransform& root = AddRect(panel, std::move(name));
    // The steps take turns under a shared root, so each has a fade that must not start along with
    // the root's, or all of them would come in at once.
    AddFade(root).playWithParent = false;
    return root;
}

void AddRank(Parent panel, UIResult& result) {
    // Anchored to the panel's top edge but pivoted on its own middle, so the rays, the glow and
    // the badge stay concentric whatever their sizes. The badge of 176 spans 102 to 278 from the
    // top, between the mission's name, which ends at 70, and the headline, which starts at 292.
    const auto around = [](float size) {
        return Place{{0.5f, 1.f}, {0.5f, 1.f}, Vec2{0.5f}, {0.f, -190.f}, Vec2{size}};
    };
    result.winObjs.push_back(AddRays(panel, around(480.f), Theme::Gold.WithAlpha(0.55f)).object());
    result.loseObjs.push_back(AddGlow(panel, around(230.f), Theme::Bad.WithAlpha(0.35f), 150.f).object());
    result.rankImage = AddImage(panel, "Badge", around(176.f), {}, Image::Round);
    result.rankImage->gradient = Theme::Sheen(0.68f);
    AddImage(result.rankImage, "Ring", Stretched(10.f), Theme::Night.WithAlpha(0.3f), Image::Round).thickness = 4.f;
    result.rankText =
        AddLabel(result.rankImage, "Rank", Stretched(22.f), "", Theme::Resized(Theme::Title, 62.f), Theme::Night);

    result.levelName = AddLabel(AddRect(panel, "Mission", Band(Align::Top, 44.f, -26.f, 40.f)), "Name", Stretched(), "",
                                Theme::Resized(Theme::Heading, 34.f), Theme::Muted);
    result.titleText = AddLabel(AddRect(panel, "Headline", Band(Align::Top, 80.f, -292.f, 40.f)), "Title", Stretched(),
                                "", Theme::Resized(Theme::Title, 66.f));
    // First, second and third place in that order, then the failure, whose rank is icon markup in
    // place of a number.
    result.titleDatas = {{"VICTORY!", "1ST", Theme::Gold},
                         {"GREAT RIDE!", "2ND", Color::Hex(0xD5DCE8)},
                         {"WELL DONE!", "3RD", Color::Hex(0xE89A5C)},
                         {"MISSION FAILED", "<size=100><icon=close></size>", Theme::Bad}};
}

Text& AddPayRow(Parent table, std::string name, float height, float size, Color color) {
    // The name is copied, not moved, because the caption below is made from it too.
    RectTransform& row = AddRect(table, name, Sized(490.f, height));
    AddLabel(row, "Name", Stretched(), ToUpper(name), Theme::Aligned(Theme::Label, Align::Left, size * 0.8f), color);
    AddIcon(row, "Cash", At(Align::Right, {}, Vec2{size}), Theme::Icons::Cash, Theme::Gold);
    // The right inset keeps the amount clear of the cash icon: at size 32 it is 44, the icon and a
    // gap of 12. The colors are crossed to set off the total: a row in Ink gets a gold amount, and
    // a muted row gets one in Ink.
    return AddLabel(row, "Amount", Stretched({0.f, 0.f, size + 12.f, 0.f}), "",
                    Theme::Aligned(Theme::Number, Align::Right, size), color == Theme::Ink ? Theme::Gold : Theme::Ink);
}

void AddPayTable(Parent panel, UIResult& result) {
    Image& well = AddImage(panel, "Pay", Band(Align::Top, 184.f, -384.f, 44.f), Theme::Well, 16.f);
    // The rows and the rule take 44 + 44 + 2 + 58, and three gaps of 4 bring that to 160, which
    // leaves 24 spare in the well's 184.
    StackLayout& table = AddColumn(well, "Table", Stretched(), 4.f, Align::Center);
    result.levelReward = AddPayRow(table, "Reward", 44.f, 32.f, Theme::Muted);
    result.bounusReward = AddPayRow(table, "Bonus", 44.f, 32.f, Theme::Muted);
    AddImage(table, "Rule", Sized(490.f, 2.f), Theme::Hairline);
    result.totalReward = AddPayRow(table, "Total", 58.f, 44.f, Theme::Ink);
}

void AddWaysOut(Parent panel, UIResult& result) {
    // These three never show together.
    const Place main = Centered({536.f, Theme::TouchSize}, {0.f, 180.f - ResultSize.y * 0.5f});
    // The shared place is measured from the panel's middle: 180 - 820 / 2 is -230, which puts the
    // button's center 180 above the bottom edge. The row below ends at 116, so a button taller
    // than 128 would touch it.
    result.buttonRestart = AddButton(panel, "Restart", main, "RESTART", ButtonKind::Primary, "replay");
    result.buttonScaleRewardFTUE = AddButton(panel, "MultiplyForFree", main, "", ButtonKind::Cash, Theme::Icons::Cash);
    result.totalRewardScaledFTUE = LabelOf(result.buttonScaleRewardFTUE);
    result.buttonScaleRewardByAds = AddButton(panel, "MultiplyForVideo", main, "", ButtonKind::Video);
    result.totalRewardScaledByAds = LabelOf(result.buttonScaleRewardByAds);
    Image& tag =
        AddPlate(result.buttonScaleRewardByAds, "Tag", At(Align::Right, {-22.f, 0.f}, {92.f, 56.f}), Theme::Gold);
    result.scaleReward = AddLabel(tag, "Multiplier", Stretched(), "", Theme::Heading, Theme::Night);
    Pulse(result.buttonScaleRewardByAds, 0.03f);

    StackLayout& row = AddRow(panel, "Leave", Band(Align::Bottom, 88.f, 28.f), 16.f);
    result.buttonTryAgain = AddButton(row, "TryAgain", Sized(260.f, 88.f), "TRY AGAIN", ButtonKind::Secondary);
    result.buttonNoScale = AddButton(row, "Continue", Sized(260.f, 88.f), "CONTINUE", ButtonKind::Secondary);
}

UIResult& AddResult(Parent endPanel) {
    RectTransform& root = AddStep(endPanel, "Result");
    auto& result = root.object().AddComponent<UIResult>();
    result.nextAction = UIResult::NextAction::Main;
    // The confetti hangs from the step's root and not from the panel, so it can fall over the
    // whole step, and it is added first to lie behind the panel.
    result.winObjs.push_back(AddConfettiRain(root).object());
    // Moving down by half of WalletRoom centers the panel in what is left under that strip. In an
    // area 1000 high it has 140 above it and 40 below, where plain centering would give 90 and 90.
    Image& panel =
        AddPanel(AddBannerSafeArea(root), "Panel", At(Align::Right, {-Theme::Margin, -WalletRoom * 0.5f}, ResultSize),
                 Theme::Sheet.WithAlpha(0.94f));
    panel.object().AddComponent<ScreenCover>();
    AddRank(panel, result);
    AddPayTable(panel, result);
    AddWaysOut(panel, result);
    return result;
}

void AddPrizeBar(Parent panel, UIReward& screen) {
    const Place stage = Centered({520.f, 340.f}, {0.f, 70.f});
    // The rays and the prize picture are children of the panel, not of the bar, so switching off
    // processReward hides the silhouette, the fill and the percentage but leaves them showing.
    AddRays(panel, Centered(Vec2{620.f}, stage.position), Theme::Accent.WithAlpha(0.6f));
    RectTransform& bar = AddRect(panel, "Bar");
    RectTransform& picture = AddRect(bar, "Picture", stage);
    screen.processReward = bar.object();
    screen.processTransform = picture.transform();
    screen.processImageBackround = AddPicture(picture, "Silhouette", Stretched());
    // The part still to be won reads as a dimmed prize, not as a hole in the panel.
    screen.processImageBackround->color = PrizeShadow;
    // The fill covers the silhouette exactly and is uncovered from the bottom: at 0.4 the lower
    // two fifths show in full color and the rest stays in PrizeShadow.
    screen.processImageFill = AddPicture(picture, "Fill", Stretched());
    screen.processImageFill->fillMode = FillMode::BottomToTop;
    screen.setImageThumb = true;
    screen.defaultThumbnail = screen.defaultThumbnailBackground = IconSprite("redeem");

    StackLayout& percent = AddRow(bar, "Percent", Centered({400.f, 90.f}, {0.f, -158.f}), 6.f);
    screen.processPercent =
        FitWidth(AddLabel(percent, "Number", Sized(0.f, 90.f), "", Theme::Resized(Theme::Number, 80.f), Theme::Gold));
    // The sign is a label of its own, so the text given to processPercent is the bare number.
    FitWidth(AddLabel(percent, "Sign", Sized(0.f, 90.f), "%", Theme::Title, Theme::Gold));
    screen.rewardThumbnail = AddPicture(panel, "Prize", Centered({}, {0.f, 50.f}));
    screen.rewardThumbnail->transform().setLocalScale(Vec3{1.2f});
}

UIReward& AddRewardProgress(Parent endPanel) {
    RectTransform& root = AddStep(endPanel, "RewardProgress");
    auto& screen = root.object().AddComponent<UIReward>();
    // The fade was added by AddStep, so the step must be made through it for this lookup to find
    // one.
    screen.anim = root.GetComponent<UIAnim>();
    Image& panel = AddPanel(AddBannerSafeArea(root), "Panel", Centered({820.f, 740.f}), Theme::Sheet);
    panel.object().AddComponent<ScreenCover>();
    AddPrizeBar(panel, screen);
    AddLabel(panel, "Title", Band(Align::Top, 70.f, -30.f, 40.f), "YOUR NEXT PRIZE", Theme::Title);

    StackLayout& row = AddRow(panel, "Buttons", Band(Align::Bottom, Theme::TouchSize, 40.f), Theme::Gap);
    // The panel is 820 wide and has room for two buttons of 340 side by side, not for all four.
    const Place button = Sized(340.f, Theme::TouchSize);
    screen.noThankButton = AddButton(row, "NoThanks", button, "NO THANKS", ButtonKind::Secondary);
    screen.selectButton = AddButton(row, "SelectPrize", button, "SELECT");
    screen.claimByAdButton = AddButton(row, "ClaimPrize", button, "CLAIM", ButtonKind::Video);
    screen.addProcessByAdButton = AddButton(row, "AddProgress", button, "", ButtonKind::Video);
    screen.addProcessByAdButtonContent = LabelOf(screen.addProcessByAdButton);
    return screen;
}

UIRevice& AddRevive(Parent endPanel) {
    RectTransform& root = AddStep(endPanel, "Revive");
    auto& revive = root.object().AddComponent<UIRevice>();
    revive.anim = root.GetComponent<UIAnim>();
    Image& panel = AddPanel(root, "Panel", Centered({620.f, 660.f}), Theme::Sheet);
    panel.object().AddComponent<ScreenCover>();
    AddLabel(panel, "Title", Band(Align::Top, 70.f, -30.f, 40.f), "RIDE ON?", Theme::Title);
    revive.reviceCountDownCircle =
        AddImage(panel, "Circle", Centered(Vec2{240.f}, {0.f, 80.f}), Theme::Accent, Image::Round);
    revive.reviceCountDownCircle->thickness = 18.f;
    revive.reviceCountDownCircle->fillMode = FillMode::Clockwise;
    revive.reviceCountDownNumber = AddLabel(revive.reviceCountDownCircle, "Seconds", Stretched(), "", Theme::Display);

    const Place main = At(Align::Bottom, {0.f, 140.f}, {440.f, Theme::TouchSize});
    revive.buttonReiceFree = AddButton(panel, "ReviveForFree", main, "REVIVE");
    revive.buttonReiceByAds = AddButton(panel, "ReviveForVideo", main, "REVIVE", ButtonKind::Video);
    revive.buttonReviceNoThanks =
        AddButton(panel, "GiveUp", At(Align::Bottom, {0.f, 32.f}, {440.f, 88.f}), "NO THANKS", ButtonKind::Quiet);
    return revive;
}

}  // namespace

void AddEndOfRun(Parent parent) {
    RectTransform& root = AddRect(parent, "EndGame");
    AddFade(root);
    // The blocker goes in before the steps, so that it lies under their buttons and stops only the
    // touches that miss them.
    AddBlocker(root, Theme::Dim.WithAlpha(0.3f));
    auto& panel = root.object().AddComponent<UIEndGame>();
    panel.uiRevice = AddRevive(root);
    panel.uiReward = AddRewardProgress(root);
    panel.uiResult = AddResult(root);
    panel.soundFirework = Resources::Load<AudioClip>("Sounds/sfx_fireworks");
}

void RegisterPrizePictures() {
    constexpr std::string_view Suffix = "_thumb";
    // Each thumbnail is registered again under its path without the suffix: "bike_thumb" has 10
    // characters, and dropping 6 gives "bike". Other paths are passed over. The sprite is loaded
    // only when the loader runs, after the loop has moved on, so the lambda keeps its own copy of
    // the path.
    for (const char* folder : {"Vehicles", "Tyres"})
        for (const std::string& path : Resources::Paths<Sprite>(folder))
            if (path.ends_with(Suffix))
                Resources::Add<Sprite>(path.substr(0, path.size() - Suffix.size()),
                                       [path] { return Resources::Load<Sprite>(path); });
}

}  // namespace Content
