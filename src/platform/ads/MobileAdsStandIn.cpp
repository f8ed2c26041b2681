/*
 * Answers load requests with test ads and plays the full-screen ones. Full-screen loads and views
 * share RequestAd, which turns a scripted outcome into an error or none. A shown ad goes from Show
 * to Open on a later frame, then through Play on each tick until Close. `onScreen` ties these
 * together: it allows one full-screen ad at a time, keeps that ad alive while it plays and holds
 * back foreground events meanwhile.
 */
#include "platform/ads/MobileAdsStandIn.h"

#include "engine/host/App.h"
#include "engine/scene/Frame.h"
#include "engine/time/Time.h"
#include "platform/ads/TestAdverts.h"

namespace Platform {
namespace {

using namespace Engine;

std::string NameOf(FullScreenFormat format) {
    // Indexed by the enum's value, so the order must match FullScreenFormat. The names also form
    // the request names in scripts: Rewarded gives "rewarded.load" and "rewarded.show".
    constexpr const char* Names[] = {"rewarded", "interstitial", "rewardedInterstitial", "appOpen"};
    return Names[int(format)];
}

StandIn::Description Describe() {
    using enum FullScreenFormat;
    StandIn::Description description{
        .name = "ads",
        .requests = {{"initialize", {}}, {"banner.load", {}}, {"rectangle.load", {}}},
        .values = {
            {"rewardedSeconds", 5}, {"interstitialSeconds", 1}, {"expirySeconds", 3600}, {"refreshSeconds", 60}}};
    for (const FullScreenFormat format : {Rewarded, Interstitial, RewardedInterstitial, AppOpen}) {
        description.requests[NameOf(format) + ".load"] = {};
        // Outcomes that a show accepts on top of the general ones. Play acts on them.
        description.requests[NameOf(format) + ".show"] = {"watch", "closeEarly"};
    }
    return description;
}

template <class Handler, class... Args>
void Tell(const Handler& handler, const Args&... arguments) {
    if (handler) handler(arguments...);
}

}  // namespace

class MobileAdsStandIn::LoadedAd : public FullScreenAd, public Object, public std::enable_shared_from_this<LoadedAd> {
public:
    LoadedAd(MobileAdsStandIn& owner, FullScreenFormat adFormat) : service(owner), format(adFormat) {}

    bool CanShow() const override {
        // Age counts from the answer to the load request, when the ad was made. With the default
        // of 3600 seconds an ad can be shown at 3599.5 but no longer at 3600.
        const double age = double(WallClock::ticks() - loadedAt) / WallClock::TicksPerSecond;
        return !isUsed && age < service.Value<double>("expirySeconds");
    }

    void Show(Listener showListener) override {
        // Must be asked before `isUsed` is set, which would make it false. A show that fails uses
        // the ad up as well.
        const bool canShow = CanShow();
        isUsed = true;
        // The shared pointer in the callback keeps the ad alive until Open, even if the game drops
        // its own at once.
        ServiceClock::Later(&service, 0.f,
                            [self = shared_from_this(), showListener, canShow] { self->Open(showListener, canShow); });
    }

    AdResponseInfo responseInfo() const override { return response; }

private:
    bool isRewarded() const {
        return format == FullScreenFormat::Rewarded || format == FullScreenFormat::RewardedInterstitial;
    }

    void Open(const Listener& showListener, bool canShow) {
        if (!canShow) return Tell(showListener.onFailed, AdError{"The ad has expired or was already shown"});
        if (service.onScreen) return Tell(showListener.onFailed, AdError{"Another ad is on the screen"});
        // Taken only after both checks above, so a refused show does not use up an outcome from
        // the script. Without a scripted one, the ad plays and waits for the player.
        scripted = service.NextScriptedOutcome(NameOf(format) + ".show").value_or(Outcome{});
        // "silent" fails too, so that the game still hears how the show ended.
        if (scripted.failed() || scripted == "silent")
            return Tell(showListener.onFailed, AdError{"The ad cannot play"});

        listener = showListener;
        length = service.Value<float>(isRewarded() ? "rewardedSeconds" : "interstitialSeconds");
        service.onScreen = shared_from_this();
        service.Record("show", {{"format", NameOf(format)}});
        BuildView();
        Frame::Suspend();
        // Subscribed on behalf of the view rather than the ad, as playing is over once Close
        // destroys the view.
        ServiceClock::onTick().Subscribe(*view, [this](float delta) { Play(delta); });
        Tell(listener.onOpened);
        Tell(listener.onImpression);
        Tell(listener.onPaid, TestAdverts::Earnings(isRewarded() ? 12'000 : 7'500));
    }

    void BuildView() {
        view = std::make_unique<StandInView>("FullScreenAd", StandInView::Layer::FullScreenAd);
        TestAdverts::AddPoster(view->root(), 1.6f).onClick.Subscribe(this, [this] {
            service.Record("click", {{"format", NameOf(format)}});
        });
        controls = TestAdverts::AddCloseControls(view->root());
        // Only sets a flag for Play to act on. Closing here would destroy the view, and this
        // button with it, during the button's own click.
        controls.button->onClick.Subscribe(this, [this] { closeRequested = true; });
        view->SetVisible(true);
    }

    void Play(float delta) {
        played += delta;
        const bool isOver = played >= length;
        // A five-second rewarded ad told to "closeEarly" closes at 2.5 seconds, normally with
        // `isOver` false and so without a reward. Unscripted, an ad that is over stays up until
        // the player closes it.
        if (closeRequested || (scripted == "watch" && isOver) || (scripted == "closeEarly" && played >= length / 2.f)) {
            return Close(isOver);
        }
        controls.ring->setFillAmount(isOver ? 1.f : played / length);
        // A rewarded ad can be closed at any time, at the cost of the reward. An interstitial or
        // app-open ad must run its length first.
        controls.SetClosable(isOver || isRewarded());
        if (!isRewarded()) return;
        // Rounded up, so the count does not reach 0 early: with 2.2 of 5 seconds played, 2.8
        // remain and the caption says 3.
        controls.caption->setText(isOver ? "Reward earned" : fmt::format("Reward in {} s", CeilToInt(length - played)));
    }

    void Close(bool wasWatched) {
        // Frees the screen for the next ad and moves the owning pointer here. Without `self`,
        // clearing `onScreen` could destroy this ad in the middle of the method.
        const auto self = std::exchange(service.onScreen, nullptr);
        view.reset();
        Frame::Resume();
        service.Record("close", {{"format", NameOf(format)}, {"watched", wasWatched}});
        // Apart, so that an error in the game's handling of the reward cannot cost it the close.
        ServiceClock::Later(&service, 0.f, [self] { Tell(self->listener.onClosed); });
        // Called at once, while onClosed waits for a later frame, so the reward still comes first.
        if (wasWatched && isRewarded()) Tell(listener.onRewardEarned, AdReward{"Reward", 1.0});
    }

    MobileAdsStandIn& service;
    const FullScreenFormat format;
    const AdResponseInfo response = TestAdverts::NewResponse();
    const int64_t loadedAt = WallClock::ticks();
    bool isUsed = false;

    Listener listener;
    Outcome scripted;
    float length = 0.f;  ///< seconds
    float played = 0.f;  ///< seconds
    bool closeRequested = false;
    std::unique_ptr<StandInView> view;
    TestAdverts::CloseControls controls;
};

MobileAdsStandIn::MobileAdsStandIn() : StandIn(Describe()) {
    App::onPause.Subscribe(this, [this](bool paused) {
        // Inverted, as the event says whether the app is in the foreground.
        if (!onScreen) OnForegroundChanged.Raise(!paused);
    });
}

void MobileAdsStandIn::Initialize(Options, std::function<void(const std::optional<AdapterStates>&)> onDone) {
    Record("initialize");
    AlwaysAnswer("initialize", [onDone](const Outcome& outcome) {
        // Only "fail" means that the service could not start. Other unsuccessful outcomes, such as
        // "offline", still give states, with the adapter "NotReady".
        if (outcome == "fail") return onDone(std::nullopt);
        onDone(AdapterStates{{"Test network", outcome.ok() ? "Ready" : "NotReady"}});
    });
}

void MobileAdsStandIn::Load(FullScreenFormat format, const std::string& unitId, LoadHandler onAnswer) {
    RequestAd(NameOf(format), unitId, [this, format, onAnswer](const std::optional<AdError>& error) {
        onAnswer(error ? nullptr : std::make_shared<LoadedAd>(*this, format), error);
    });
}

void MobileAdsStandIn::RequestAd(const std::string& format, const std::string& unitId,
                                 std::function<void(const std::optional<AdError>&)> onAnswer) {
    Record("request", {{"format", format}, {"unit", unitId}});
    Answer(format + ".load", [onAnswer](const Outcome& outcome) {
        if (outcome.ok()) return onAnswer(std::nullopt);
        onAnswer(AdError{outcome == "offline" ? "Network error" : "No fill"});
    });
}

float MobileAdsStandIn::DeviceScale() const {
    return App::density();
}

float MobileAdsStandIn::DeviceSafeWidth() const {
    // A safe area 1080 pixels wide at density 3 gives 360.
    return App::safeArea().size.x / App::density();
}

}  // namespace Platform
