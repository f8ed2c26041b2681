// The test banner and the test rectangle.

#include "engine/host/App.h"
#include "engine/ui/ScreenCover.h"
#include "platform/ads/MobileAdsStandIn.h"
#include "platform/ads/TestAdverts.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr float AdaptiveHeight = 0.08f;  ///< share of the screen's height

}  // namespace

// A view asks for an ad in Load, builds it in Fill and does the rest in Tick. Fill only prepares
// the ad; the next tick in which it is not hidden places it, records the show and reports the
// earnings. Each refresh goes through Fill again and so counts and pays as a new ad.
class MobileAdsStandIn::View : public AdView, public Object {
public:
    View(MobileAdsStandIn& owner, std::string unit, AdViewSize viewSize, AdViewAnchor viewAnchor)
        : service(owner), unitId(std::move(unit)), size(viewSize), anchor(viewAnchor) {
        // Ticks arrive from construction on, but Tick does nothing until Fill has made a view.
        ServiceClock::onTick().Subscribe(this, [this](float delta) { Tick(delta); });
    }

    void Load(Listener newListener, const Extras& extras) override {
        listener = std::move(newListener);
        if (!extras.empty()) service.Record("extras", extras);
        // Handlers are called on a copy, as any of them may destroy this view.
        service.RequestAd(formatName(), unitId, Guarded(this, [this](const std::optional<AdError>& error) {
                              const Listener told = listener;
                              // Fill runs before onLoaded, so a handler that asks for
                              // responseInfo() already gets the new ad's.
                              if (!error) Fill();
                              if (!error && told.onLoaded) told.onLoaded();
                              if (error && told.onLoadFailed) told.onLoadFailed(*error);
                          }));
    }

    void Show() override { isHidden = false; }
    void Hide() override { isHidden = true; }
    void SetAnchor(AdViewAnchor value) override {
        anchor = value;
        corner.reset();
    }
    // Kept in density units and converted in pixelRect(). It holds until SetAnchor clears it.
    void SetPosition(int x, int y) override { corner = Vec2{x, y}; }
    float WidthInPixels() const override { return pixelSize().x; }
    float HeightInPixels() const override { return pixelSize().y; }
    AdResponseInfo responseInfo() const override { return response; }

private:
    bool isRectangle() const { return size == AdViewSize::MediumRectangle; }
    std::string formatName() const { return isRectangle() ? "rectangle" : "banner"; }

    // On a 1080 x 2400 screen of density 3, an adaptive banner is 1080 x 192 pixels and a plain
    // one 960 x 150.
    Vec2 pixelSize() const {
        if (size == AdViewSize::AdaptiveBanner) return App::screenSize * Vec2{1.f, AdaptiveHeight};
        return (isRectangle() ? Vec2{300.f, 250.f} : Vec2{320.f, 50.f}) * App::density();
    }

    /// From the screen's top left corner.
    Rect pixelRect() const {
        if (corner) return {*corner * App::density(), pixelSize()};
        const float down = anchor == AdViewAnchor::Top ? 0.f : (anchor == AdViewAnchor::Bottom ? 1.f : 0.5f);
        // Shares out the space that the view leaves free: half of it to the left, and none, half
        // or all of it above. A 960 x 150 banner at the bottom of a 1080 x 2400 screen starts at
        // (60, 2250).
        return {(App::screenSize - pixelSize()) * Vec2{0.5f, down}, pixelSize()};
    }

    void Fill() {
        view = std::make_unique<StandInView>(isRectangle() ? "RectangleAd" : "BannerAd", StandInView::Layer::AdView);
        frame = AddRect(view->root(), "Frame");
        frame->object().AddComponent<Mask>().cornerRadius = isRectangle() ? 18.f : 0.f;
        frame->object().AddComponent<ScreenCover>().kind = ScreenCover::Advert;
        Button& visit = isRectangle() ? TestAdverts::AddPoster(frame, 1.f) : TestAdverts::AddStrip(frame);
        visit.onClick.Subscribe(this, [this] {
            service.Record("click", {{"format", formatName()}});
            // The handler is copied out of the listener first, as it may drop this view and the
            // listener with it.
            if (const auto onClicked = listener.onClicked) onClicked();
        });
        response = TestAdverts::NewResponse();
        // The new frame has not been placed yet. Forgetting the old place makes Tick set it, even
        // if the rectangle is the same as before.
        placedAt = {};
        shownFor.reset();
    }

    void Tick(float delta) {
        if (!view) return;
        // Only time in sight counts, so a hidden view stops ageing. The interval is read on each
        // tick, so a newly scripted value applies to the ad that is already up.
        if (shownFor && *shownFor >= service.Value<float>("refreshSeconds")) Fill();
        view->SetVisible(!isHidden);
        if (isHidden) return;
        // The rectangle is worked out anew on each tick, which is how changes of anchor, position
        // or screen size reach the frame.
        if (placedAt != pixelRect()) {
            placedAt = pixelRect();
            frame->setPlace(SystemLook::OnScreen(placedAt));
        }
        if (shownFor) {
            *shownFor += delta;
            return;
        }
        // Set before the report, so an ad pays once per Fill. Nothing of the view may be touched
        // after onPaid, which may destroy it.
        shownFor = 0.f;
        service.Record("show", {{"format", formatName()}});
        if (const auto onPaid = listener.onPaid) onPaid(TestAdverts::Earnings(isRectangle() ? 900 : 400));
    }

    MobileAdsStandIn& service;
    const std::string unitId;
    const AdViewSize size;
    AdViewAnchor anchor;
    std::optional<Vec2> corner;  ///< density units; it beats the anchor
    bool isHidden = false;
    Listener listener;

    std::unique_ptr<StandInView> view;  ///< once an ad has loaded
    Ref<RectTransform> frame;
    Rect placedAt;
    AdResponseInfo response;
    std::optional<float> shownFor;  ///< seconds for which this ad has been in sight
};

std::shared_ptr<AdView> MobileAdsStandIn::CreateView(const std::string& unitId, AdViewSize size, AdViewAnchor anchor) {
    return std::make_shared<View>(*this, unitId, size, anchor);
}

}  // namespace Platform
