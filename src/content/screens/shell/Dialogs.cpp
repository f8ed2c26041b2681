#include "ads/AdsToast.h"
#include "content/screens/garage/Parts.h"
#include "content/screens/shell/Shell.h"
#include "core/ui/PopupFeedback.h"
#include "core/ui/PopupMessage.h"
#include "core/ui/PopupReview.h"
#include "core/ui/UIToast.h"
#include "engine/audio/AudioClip.h"
#include "garage/GarageStateManager.h"
#include "hud/RunPayload.h"

namespace Content {
namespace {

constexpr Vec2 DialogButton{340.f, Theme::TouchSize};
constexpr float NoticeGap = 24.f;      ///< canvas units between a notice and the top edge, or the clock
constexpr float MissionClock = 132.f;  ///< canvas units from the top edge to the foot of a mission's clock
/// Canvas units to the left of the centre. The garage's heading has its title at the left and its tools beside the
/// wallet, which stand right of the centre; a notice keeps to the middle of the space between them.
constexpr float GarageNoticeShift = -140.f;

/// On the garage's looks screens the top belongs to the heading, and the sign on the wall behind the bike rises into
/// it when the camera frames a tall bike: there a notice stands at the right, above the action buttons, in `foot`, a
/// rectangle that keeps clear of the banner as the garage's own does.
void PlaceNotice(RectTransform& notice, RectTransform& screen, RectTransform& foot, GameState state,
                 const Payload& run) {
    const bool isOverLooks = state == GameState::Main && GarageStateManager::IsCustomising();
    RectTransform& home = isOverLooks ? foot : screen;
    if (notice.transform().parent() != Ref(home.transform()))
        notice.transform().SetParent(home.transform(), Keep::LocalPose);
    const Vec2 corner = isOverLooks ? Vec2{1.f, 0.f} : Vec2{0.5f, 1.f};
    notice.setAnchorMin(corner);
    notice.setAnchorMax(corner);
    notice.setPivot(corner);
    if (isOverLooks) return notice.setAnchoredPosition({-Theme::Margin - 8.f, ActionsTop + NoticeGap});
    notice.setAnchoredPosition({state == GameState::Main ? GarageNoticeShift : 0.f, -NoticeTop(state, run)});
}

StackLayout& AddButtonRow(const PopupFrame& popup) {
    return AddRow(popup.body, "Buttons", Band(Align::Bottom, DialogButton.y), 32.f);
}

Button& AddDialogButton(StackLayout& row, std::string name, std::string_view label, ButtonKind kind,
                        std::string icon = {}) {
    return AddButton(row, std::move(name), Sized(DialogButton.x, DialogButton.y), label, kind, std::move(icon));
}

}  // namespace

float NoticeTop(GameState state, const Payload& run) {
    const bool clockIsUp = (state == GameState::Ready || state == GameState::Play) && IsMissionRun(run);
    return clockIsUp ? MissionClock + NoticeGap : NoticeGap;
}

void BuildToast(Parent parent) {
    RectTransform& root = AddRect(parent, "Toast");
    auto& toast = root.object().AddComponent<UIToast>();
    toast.anim = AddFade(root);
    // A notice about an ad stands in the same place: it goes, or it waits below while this one is up.
    toast.anim->onShowStart.Subscribe(toast, AdsToast::HideNotice);
    toast.disableTouch = AddBlocker(root, Theme::Dim.WithAlpha(0.35f)).object();

    // At the top, above every popup's title and clear of the rider.
    RectTransform& foot = AddBannerSafeArea(root);
    StackLayout& row = AddRow(root, "Notice", At(Align::Top, {0.f, -NoticeGap}, {600.f, 92.f}), 18.f);
    GameStateManager::OnGameStateChanged.Subscribe(toast,
                                                   [&root, &foot, &row](GameState state, GameState, Payload run) {
                                                       PlaceNotice(row.rectTransform(), root, foot, state, run);
                                                   });
    GarageStateManager::OnStateChanged.Subscribe(toast, [&root, &foot, &row](GarageState, GarageState) {
        // The garage goes back to `None` as the game leaves it, before the game's own state is known here.
        if (GameStateManager::CurrentState() == GameState::Main)
            PlaceNotice(row.rectTransform(), root, foot, GameState::Main, {});
    });
    row.padding = {32.f, 0.f, 40.f, 0.f};
    auto& pill = FitWidth(row).object().AddComponent<Image>();
    pill.color = Theme::Sheet;
    pill.cornerRadius = Image::Round;
    pill.borderWidth = 3.f;
    pill.borderColor = Theme::Accent;
    toast.icon = AddIcon(row, "Icon", Sized(48.f, 48.f), "info", Theme::Accent);
    toast.message = FitWidth(AddLabel(row, "Message", Sized(400.f, 60.f), "", Theme::Resized(Theme::Label, 34.f)));

    toast.soundNotice = Resources::Load<AudioClip>("Sounds/sfx_toast_notice");
    toast.soundLoading = Resources::Load<AudioClip>("Sounds/sfx_toast_unlock");
    toast.soundError = Resources::Load<AudioClip>("Sounds/sfx_toast_error");
}

void BuildMessageBox(Parent parent) {
    const PopupFrame popup = AddPopup(parent, "MessageBox", "", {940.f, 520.f});
    popup.anim.navigation = NavigationType::None;
    auto& box = popup.root.AddComponent<PopupMessage>();
    box.anim = popup.anim;
    box.title = popup.title;
    box.message = AddLabel(popup.body, "Message", Stretched({0.f, 124.f, 0.f, 0.f}), "", Theme::Body);

    StackLayout& buttons = AddButtonRow(popup);
    box.cancelButton = AddDialogButton(buttons, "MessageCancel", "CANCEL", ButtonKind::Secondary);
    box.confirmButton = AddDialogButton(buttons, "MessageConfirm", "OK", ButtonKind::Primary);
    box.contentCancelButton = LabelOf(box.cancelButton);
    box.contentConfirmButton = LabelOf(box.confirmButton);
}

void BuildRateUs(Parent parent) {
    const PopupFrame popup = AddPopup(parent, "RateUs", "RATE KICKSTAND", {940.f, 620.f});
    auto& review = popup.root.AddComponent<PopupReview>();

    AddGlow(popup.body, At(Align::Top, {0.f, -40.f}, {520.f, 70.f}), Theme::Gold.WithAlpha(0.18f));
    StackLayout& stars = AddRow(popup.body, "Stars", Band(Align::Top, 150.f), 6.f);
    for (const float size : {96.f, 118.f, 144.f, 118.f, 96.f})
        AddIcon(stars, "Star", Sized(size, size), Theme::Icons::Star, Theme::Gold);
    review.message = AddLabel(popup.body, "Message", Stretched({60.f, 124.f, 60.f, 160.f}), "", Theme::Body);

    StackLayout& buttons = AddButtonRow(popup);
    review.closeButton = AddDialogButton(buttons, "RateLater", "NOT NOW", ButtonKind::Secondary);
    review.submitButton = AddDialogButton(buttons, "RateNow", "RATE US", ButtonKind::Primary, "thumb_up");
}

void BuildFeedback(Parent parent) {
    const PopupFrame popup = AddPopup(parent, "Feedback", "FEEDBACK", {1040.f, 680.f});
    auto& feedback = popup.root.AddComponent<PopupFeedback>();
    feedback.message = AddLabel(popup.body, "Message", Band(Align::Top, 96.f), "", Theme::Body);
    feedback.contentFeedback =
        AddTextInput(popup.body, "FeedbackText", Stretched({0.f, 128.f, 0.f, 112.f}), "Type here...");
    TextInput& input = *feedback.contentFeedback;
    input.characterLimit = 300;
    for (const Ref<Text>& text : {input.label, input.placeholder}) {
        text->style.wrap = true;
        text->style.align = Align::TopLeft;
        text->rectTransform().setPlace(Stretched(24.f));
    }
    feedback.submitFeedbackButton =
        AddDialogButton(AddButtonRow(popup), "FeedbackSubmit", "SUBMIT", ButtonKind::Primary, "send");
    AddCloseButton(popup).onClick.Subscribe(&feedback, &PopupFeedback::Hide);
}

}  // namespace Content
