/*
 * Imitates a plugin that answers with messages to a scene object instead of through callbacks.
 * Each placement name has one ad object, which getOrCreateAdInstance makes on first use and the
 * map keeps. That ad goes from loadAd to showAd, and its view then counts the time until the
 * player may close it. Results go through Send, which finds the scene object by the placement's
 * name.
 */
#include "platform/ads/NativeAdPluginStandIn.h"

#include "engine/scene/Scene.h"
#include "platform/ads/TestAdverts.h"

namespace Platform {

using namespace Engine;

class NativeAdPluginStandIn::Placement : public NativeAd, public Object {
public:
    Placement(NativeAdPluginStandIn& owner, std::string placementName)
        : plugin(owner), name(std::move(placementName)) {}

    void loadAd(const Request& newRequest) override {
        request = newRequest;
        plugin.Record("request",
                      {{"unit", request.adUnitId}, {"layout", request.layoutName}, {"top", request.topOffset}});
        plugin.Answer("load", Guarded(this, [this](const Outcome& outcome) {
                          // Set before the message goes out, so a receiver may call showAd from
                          // within OnAdLoaded.
                          isLoaded = outcome.ok();
                          if (isLoaded) return Send("OnAdLoaded", DescribeResponse());
                          Send("OnAdFailedToLoad", outcome == "offline" ? "Network error" : "No fill");
                      }));
    }

    void showAd(int x, int y, int width, int height) override {
        const bool plays =
            std::exchange(isLoaded, false) && plugin.NextScriptedOutcome("show").value_or(Outcome{}).ok();
        ServiceClock::Later(this, 0.f, [this, plays, pixels = Rect{{x, y}, {width, height}}] {
            if (!plays) return Send("OnAdFailedToShow", "The ad cannot play");
            plugin.Record(
                "show",
                {{"x", pixels.min.x}, {"y", pixels.min.y}, {"width", pixels.size.x}, {"height", pixels.size.y}});
            BuildView(pixels);
            Send("OnAdImpression");
            // 5000 millionths are 0.005 USD. The precision is sent as a number, and 1 is
            // AdValuePrecision::Estimated.
            Send("OnAdPaid", Json{{"valueMicros", 5000}, {"precision", 1}, {"currencyCode", "USD"}}.dump());
        });
    }

    // Removes the view whatever the argument says and sends no message; OnAdDestroyed comes from
    // the close button alone. The placement itself stays and can load again.
    void destroyAd(bool) override {
        view.reset();
        isLoaded = false;
    }

private:
    static std::string DescribeResponse() {
        const AdResponseInfo response = TestAdverts::NewResponse();
        // NewResponse fills in `loadedSource` every time, so it can be read here without a check.
        return Json{{"responseId", response.responseId},
                    {"adSourceId", response.loadedSource->id},
                    {"adSourceName", response.loadedSource->name},
                    {"adapterClassName", "TestAdapter"},
                    {"adSourceInstanceId", response.loadedSource->instanceId},
                    {"adSourceInstanceName", response.loadedSource->instanceName}}
            .dump();
    }

    void BuildView(Rect pixels) {
        view = std::make_unique<StandInView>("NativeAd", StandInView::Layer::FullScreenAd);
        RectTransform& frame = AddRect(view->root(), request.layoutName, SystemLook::OnScreen(pixels));
        visit = TestAdverts::AddPoster(frame, 1.5f);
        visit->onClick.Subscribe(this, [this] { Send("OnAdClicked"); });
        controls = TestAdverts::AddCloseControls(frame);
        controls.button->onClick.Subscribe(this, [this] {
            view.reset();
            Send("OnAdDestroyed");
        });
        // The placement is reused from ad to ad, so the time of the last one must be cleared.
        shownFor = 0.f;
        // Until the close button works, the advert cannot be clicked either. Tick enables both
        // together.
        visit->interactable = false;
        controls.SetClosable(false);
        view->SetVisible(true);
        ServiceClock::onTick().Subscribe(*view, [this](float delta) { Tick(delta); });
    }

    void Tick(float delta) {
        shownFor += delta;
        // Both delays count from the moment the ad appears. With 3 and 5 seconds, the button shows
        // at 3 but can be used only from 5.
        controls.button->object().SetActive(shownFor >= float(request.showCloseButtonAfter));
        // With no delay the divisor is the tick's own length, so the first tick gives a full ring
        // instead of dividing by zero.
        controls.ring->setFillAmount(shownFor / std::max(float(request.enableCloseButtonAfter), delta));
        // The button's own state tells whether this has been done, so OnAdCanClose is sent once
        // per view.
        if (controls.button->interactable || shownFor < float(request.enableCloseButtonAfter)) return;
        visit->interactable = true;
        controls.SetClosable(true);
        Send("OnAdCanClose");
    }

    void Send(std::string_view message, const std::string& argument = "") const {
        // Looked up for each message, since the object may have come or gone since the last one.
        // Without it the message is dropped.
        const Ref<SceneObject> target = Scenes::FindObject(name);
        if (!target) return;
        for (const auto& receiver : target->GetComponents<PluginMessageReceiver>()) {
            receiver->OnPluginMessage(message, argument);
        }
    }

    NativeAdPluginStandIn& plugin;
    const std::string name;
    Request request;
    bool isLoaded = false;

    std::unique_ptr<StandInView> view;
    Ref<Button> visit;
    TestAdverts::CloseControls controls;
    float shownFor = 0.f;  ///< seconds
};

std::shared_ptr<NativeAd> NativeAdPluginStandIn::getOrCreateAdInstance(const std::string& placementName) {
    // The lookup adds an empty entry for a new name, which the next line fills. Later calls get
    // the same ad until the manager's destroyAd erases it.
    std::shared_ptr<NativeAd>& placement = placements[placementName];
    if (!placement) placement = std::make_shared<Placement>(*this, placementName);
    return placement;
}

}  // namespace Platform
