#include "ads/AdsToast.h"
#include "content/screens/ads/Ads.h"
#include "content/screens/shell/Shell.h"
#include "content/screens/start/LoadingPictures.h"

namespace Content {
namespace {

constexpr float WordmarkScale = 0.62f;
constexpr float NoticeWidth = 760.f;  ///< canvas units; the phone's dials and buttons flank the top edge

/// Small enough to stay in a corner above a start-up dialog at 16:9. Wider than that, the result's ad stands high on
/// the left during an ad break, and the wordmark takes the other corner, in the sky that the wide pictures leave it.
Place WordmarkCorner(bool wide) {
    return wide ? At(Align::TopRight, {-48.f, -56.f}, {1060.f, 300.f})
                : At(Align::TopLeft, {48.f, -56.f}, {1060.f, 300.f});
}

RectTransform& AddWordmark(Parent parent) {
    RectTransform& mark = AddRect(parent, "Wordmark", WordmarkCorner(WideLoadingPictures()));
    mark.transform().setLocalEulerAngles({0.f, 0.f, 4.f});
    mark.transform().setLocalScale(Vec3{WordmarkScale});
    Text& title = AddHudLabel(mark, "Title", Band(Align::Top, 210.f), "KICK<color=#FFCB3D>STAND</color>",
                              Theme::Aligned(Theme::Display, Align::Left, 160.f));
    title.outlineWidth = 0.035f;
    Image& plate = AddPlate(mark, "Motto", At(Align::BottomLeft, {14.f, 42.f}, {640.f, 62.f}), Theme::Accent);
    AddLabel(plate, "Label", Stretched(), "THE WHOLE CITY IS A RAMP", Theme::Heading);
    return mark;
}

void AddStatusLine(AdsToast& toast) {
    // On the loading screen, high enough to clear the banner, which draws above everything. Over the game, in the
    // shared notice's place at the top, where neither the controls, nor a result panel, nor its ad are.
    toast.statusOnLoading = At(Align::Bottom, {0.f, 124.f}, {1400.f, 116.f});
    toast.statusOnNotice = At(Align::Top, {0.f, -NoticeTop(GameState::Main, {})}, {NoticeWidth, 110.f});
    GameStateManager::OnGameStateChanged.Subscribe(toast, [&toast](GameState state, GameState, Payload run) {
        toast.statusOnNotice.position.y = -NoticeTop(state, run);
    });
    toast.belowSharedNotice = 104.f;
    Image& panel = AddPanel(toast.content, "Status", toast.statusOnLoading, Theme::Sheet);
    toast.statusLine = panel.rectTransform();
    toast.message =
        AddLabel(panel, "Message", Band(Align::Top, 60.f, -14.f, 40.f), "", Theme::Resized(Theme::Label, 34.f));
    toast.loadingSlider = AddProgressBar(panel, "Progress", Band(Align::Bottom, 14.f, 22.f, 40.f));
}

}  // namespace

AdsToast& BuildAdsOverlay(Parent parent) {
    auto& toast = AddRect(parent, "AdsToast").object().AddComponent<AdsToast>();
    toast.content = AddRect(toast, "Overlay").object();
    AddBlocker(toast.content, Theme::Dim.WithAlpha(0.3f));

    toast.loadingObject = AddRect(toast.content, "Loading").object();
    toast.loadingObject->AddComponent<DesignedOverlay>();
    // The pictures that follow are of the composition on show, and the wordmark stays in the sky that it leaves.
    const auto mark = std::make_shared<Ref<RectTransform>>();
    toast.loadingImage = AddLoadingPicture(toast.loadingObject, [toast = Ref(toast), mark](bool wide) {
        toast->loadingSpriteInReoucesFolder = LoadingPicturePaths();
        if (*mark) (*mark)->setPlace(WordmarkCorner(wide));
    });
    toast.aspectRatioFitter = toast.loadingImage->GetComponent<AspectRatioFitter>();
    *mark = AddWordmark(toast.loadingObject);
    AddStatusLine(toast);
    toast.messages = {
        "Wheelies, drifts and jumps all pay cash.",
        "Ride into a beacon in the city to start a mission.",
        "The blue beacon is your garage. The settings lead there too.",
        "Stuck? The pin button puts you back on the road.",
        "Save your nitro for the straights.",
        "A battered bike can be repaired in the garage.",
        "Upgrades in the garage make every race easier.",
    };
    toast.Preview();
    return toast;
}

}  // namespace Content
