/*
 * Builds the developer tools of the ads screen: a column of switches, a column of test buttons and
 * a small button that opens and closes the panel holding both. Each table entry gives a control
 * its label and the name that ties it to the ads code. Visibility has two levels: debug mode shows
 * or hides the tools as a whole, and the small button toggles the panel inside them.
 */
#include "ads/AdsManager.h"
#include "ads/AdsManagerUI.h"
#include "content/screens/ads/Ads.h"
#include "core/debug/DebugMode.h"

namespace Content {
namespace {

// Six switches without spacing take 6 x 88 = 528 of the column's 540, so a seventh row would not
// fit.
constexpr Vec2 RowSize{560.f, 88.f};

// Takes any component, so that switches and buttons are bound alike. The name serves as the
// object's name as well as the event's.
void Bind(Component& control, const char* eventName) {
    control.object().AddComponent<AdsManagerUI>().eventName = eventName;
}

void AddSwitches(Parent parent) {
    constexpr std::pair<const char*, const char*> Switches[] = {
        {AdsManager::IsRemoveAdsName, "Ads removed"},
        {AdsManager::AdUseTestIdName, "Sample units"},
        {AdsManager::AdUseBackupName, "Backup network"},
        {AdsManager::AdUseBackupRewardInterName, "Backup: rewarded inter"},
        {AdsManager::AdUseBackupBannerInterName, "Backup: banner inter"},
        {AdsManager::TestForceBackupName, "Force backup"},
    };
    StackLayout& column = AddColumn(parent, "Switches", At(Align::Left, {40.f, 0.f}, {RowSize.x, 540.f}), 0.f);
    for (const auto& [name, label] : Switches) Bind(AddSwitch(column, name, Sized(RowSize.x, RowSize.y), label), name);
}

void AddTestButtons(Parent parent) {
    constexpr std::pair<const char*, const char*> Tests[] = {
        {AdsManager::TestInterstitialName, "INTERSTITIAL"},
        {AdsManager::TestVideoRewardName, "REWARDED"},
        {AdsManager::TestMrecDefaultName, "RECTANGLE"},
    };
    StackLayout& column = AddColumn(parent, "Tests", At(Align::Right, {-40.f, 0.f}, {380.f, 540.f}), Theme::Gap);
    const Place place = Sized(380.f, Theme::TouchSize);
    for (const auto& [name, label] : Tests) Bind(AddButton(column, name, place, label, ButtonKind::Secondary), name);
    // Calls the manager directly instead of going through `Bind`, since it has no event name.
    AddButton(column, "HideMrec", place, "HIDE RECTANGLE", ButtonKind::Quiet)
        .onClick.Subscribe(column, AdsManager::HideMrec);
}

}  // namespace

void BuildAdsDebugPanel(Parent parent) {
    RectTransform& root = AddRect(parent, "AdsDebug");
    // `Ref` values, not plain references, because the handlers below copy them and run long after
    // this function has returned.
    const Ref<SceneObject> tools = AddRect(root, "Tools").object();
    const Ref<SceneObject> panel =
        AddPanel(tools, "Panel", Centered({1080.f, 620.f}, {0.f, -60.f}), Theme::Sheet).object();
    AddSwitches(panel);
    AddTestButtons(panel);
    AddIconButton(tools, "AdsTools", At(Align::Right, {-Theme::Margin, 160.f}, Vec2{88.f}), Theme::Icons::Video)
        .onClick.Subscribe(panel, [panel] { panel->SetActive(!panel->activeSelf()); });
    // Both levels start hidden. The debug handlers touch only `tools`, so a panel left open when
    // debug mode ends is open again when it returns.
    panel->SetActive(false);
    tools->SetActive(false);

    // The listener sits on the root, which nothing here hides, rather than on `tools`, which its
    // own handlers switch off.
    auto& listener = root.object().AddComponent<DebugModeListenner>();
    listener.debugIsOn.Subscribe(tools, [tools] { tools->SetActive(true); });
    listener.debugIsOff.Subscribe(tools, [tools] { tools->SetActive(false); });
}

}  // namespace Content
