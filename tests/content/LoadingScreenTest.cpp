// The loading screen at the shapes of the screens that players have, each built for one of them.

#include "ads/AdsToast.h"
#include "content/screens/start/LoadingPictures.h"
#include "engine/host/App.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Ads.h"

namespace Testing {
namespace {

bool Meet(const Rect& a, const Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

/// The bike of the picture on show lies wholly on the screen and apart from the wordmark.
void ExpectTheWholeBikeApartFromTheWordmark() {
    const Rect picture = AdsToast::instance->loadingImage->rectTransform().screenRect();
    const Rect share = LoadingPictureBike();
    const Rect bike{picture.min + share.min * picture.size, share.size * picture.size};
    const Rect wordmark = Scenes::FindObject("Wordmark")->GetComponent<RectTransform>()->screenRect();
    EXPECT_FALSE(Meet(bike, wordmark)) << "bike from x " << bike.min.x << " to " << bike.max().x << ", wordmark from "
                                       << wordmark.min.x << " to " << wordmark.max().x;
    EXPECT_GE(bike.min.x, 0.f);
    EXPECT_LE(bike.max().x, App::screenSize.x + 0.5f);
}

/// Whether the picture on show is one of the pictures for the screen's present shape.
bool ShowsAPictureForTheScreen() {
    const std::shared_ptr<Sprite> shown = AdsToast::instance->loadingImage->sprite;
    return std::ranges::any_of(LoadingPicturePaths(),
                               [&](const std::string& path) { return Resources::Load<Sprite>(path) == shown; });
}

class LoadingScreen : public testing::TestWithParam<Vec2> {};

TEST_P(LoadingScreen, ShowsTheWholeBikeApartFromTheWordmark) {
    App::screenSize = GetParam();
    CreateAds();
    AdsToast::ShowLoading("", 10.f, true);
    RunFrames(2);
    ExpectTheWholeBikeApartFromTheWordmark();
}

// A desktop window may be widened or narrowed while it loads; the next picture in turn comes from the new set too.
TEST(LoadingScreen, TakesThePicturesForTheWindowsNewShapeWhenItIsResized) {
    const std::pair<Vec2, Vec2> resizes[] = {{{1280.f, 720.f}, {2400.f, 1080.f}}, {{2400.f, 1080.f}, {1024.f, 768.f}}};
    for (const auto& [from, to] : resizes) {
        SCOPED_TRACE(fmt::format("{}x{} to {}x{}", from.x, from.y, to.x, to.y));
        App::screenSize = from;
        if (!AdsManager::instance) CreateAds();
        AdsToast::ShowLoading("", 10.f, true);
        RunFrames(2);
        ASSERT_TRUE(ShowsAPictureForTheScreen());

        App::screenSize = to;
        RunFrames(2);
        EXPECT_TRUE(ShowsAPictureForTheScreen());
        ExpectTheWholeBikeApartFromTheWordmark();
        AdsToast::ChangeImage();
        RunFrames(2);
        EXPECT_TRUE(ShowsAPictureForTheScreen());
    }
}

// 16:9, 2:1, 20:9, 21:9 and 4:3.
INSTANTIATE_TEST_SUITE_P(Shapes, LoadingScreen,
                         testing::Values(Vec2{1280.f, 720.f}, Vec2{2160.f, 1080.f}, Vec2{2400.f, 1080.f},
                                         Vec2{2520.f, 1080.f}, Vec2{1024.f, 768.f}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
}  // namespace Testing
