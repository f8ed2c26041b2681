#pragma once

#include <functional>
#include <utility>

#include "engine/base/Enum.h"

namespace Base::Ads {

/// The status of an ad. The names, misspellings included, are part of analytics event names.
enum class AdEvent {
    None = 0,
    LoadRequest = 1,
    LoadAvaiable = 2,
    LoadNotAvaiable = 3,
    LoadNoInternet = 4,
    LoadTimeOut = 5,
    Offer = 6,
    ShowRequest = 7,
    Show = 8,
    ShowFailed = 9,
    ShowSuccess = 10,
    ShowNoInternet = 11,
    ShowNotAvailable = 12,
    ShowNotTime = 13,
    Click = 14,
    Close = 15,
    Cancel = 16,
    Exception = 17,
};
NAME_ENUM(AdEvent, None, LoadRequest, LoadAvaiable, LoadNotAvaiable, LoadNoInternet, LoadTimeOut, Offer, ShowRequest,
          Show, ShowFailed, ShowSuccess, ShowNoInternet, ShowNotAvailable, ShowNotTime, Click, Close, Cancel, Exception)

/// The format of an ad.
enum class AdType {
    Inter = 0,
    Reward = 1,
    Banner = 2,
    AppOpen = 3,
    Mrec = 4,
    RewardInter = 5,
    InterOpen = 6,
    MrecOpen = 7,
    MrecInter = 8,
    InGame = 9,
    Native = 10,
    NativeInter = 11,
};
NAME_ENUM(AdType, Inter, Reward, Banner, AppOpen, Mrec, RewardInter, InterOpen, MrecOpen, MrecInter, InGame, Native,
          NativeInter)

/// The ad networks, as flags.
enum class AdMediation { NONE = 0, IRON = 1, MAX = 2, ADMOB = 4 };
NAME_ENUM(AdMediation, NONE, IRON, MAX, ADMOB)

constexpr AdMediation operator|(AdMediation a, AdMediation b) {
    return AdMediation(int(a) | int(b));
}

enum class BannerPos { None = 0, Center = 1, TopCenter = 2, BottomCenter = 3, LeftCenter = 4, RightCenter = 5 };
NAME_ENUM(BannerPos, None, Center, TopCenter, BottomCenter, LeftCenter, RightCenter)

/// Shifts an ad view from its position, in density units; y points up.
struct AdOffset {
    int x = 0;
    int y = 0;

    bool operator==(const AdOffset&) const = default;
};

/// Hears each status that a request reaches, so it may be called several times. Grant a reward on `ShowSuccess` only.
/// It may be empty. It can outlive its caller: capture a `Ref`, or wrap it in `Guarded`.
using AdCallback = std::function<void(AdEvent, AdType)>;

inline void Answer(const AdCallback& callback, AdEvent status, AdType type) {
    if (callback) callback(status, type);
}

/// Answers a pending callback for the last time.
inline void AnswerOnce(AdCallback& callback, AdEvent status, AdType type) {
    Answer(std::exchange(callback, {}), status, type);
}

/// The ad has been handed to the screen and has not left it yet.
constexpr bool IsOnScreen(AdEvent status) {
    return status == AdEvent::Show || status == AdEvent::ShowSuccess;
}

/// The same, or about to be.
constexpr bool IsShowUnderWay(AdEvent status) {
    return status == AdEvent::ShowRequest || IsOnScreen(status);
}

constexpr bool IsRewarded(AdType type) {
    return type == AdType::Reward || type == AdType::RewardInter;
}

constexpr bool IsInterstitialLike(AdType type) {
    using enum AdType;
    return type == Inter || type == AppOpen || type == InterOpen || type == MrecInter || type == NativeInter;
}

constexpr bool IsFullScreen(AdType type) {
    return IsRewarded(type) || IsInterstitialLike(type);
}

}  // namespace Base::Ads
