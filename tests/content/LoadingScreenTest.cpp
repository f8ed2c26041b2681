// The loading screen at the shapes of the screens that players have, each built for one of them.

#include "ads/AdsToast.h"
#include "content/screens/start/LoadingPictures.h"
#include "engine/host/App.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Ads.h"
#include "support/Screens.h"

namespace Testing {
namespace {

/// The bike of the picture on show lies wholly on the screen and apart from the wordmark.
void ExpectTheWholeBikeApartFromTheWordmark() {
    const Rect picture = AdsToast::instance->loadingImage->rectTransform().screenRect();
    const Rect share = LoadingPictureBike();
    const Rect bike{picture.min + share.min * picture.size, share.size * picture.size};
    const Rect wordmark = Scenes::FindObject("Wordmark")->GetComponent<RectTransform>()->screenRect();
    EXPECT_FALSE(bike.Overlaps(wordmark)) << "bike from x " << bike.min.x << " to " << bike.max().x
                                          << ", wordmark from " << wordmark.min.x << " to " << wordmark.max().x;
    EXPECT_GE(bike.min.x, 0.f);
    EXPECT_LE(bike.max().x, App::screenSize.x + 0.5f);
}

/// Whether the picture on show is one of the pictures for the screen's present shape.
bool ShowsAPictureForTheScreen() {
    const std::shared_ptr<Sprite> shown = AdsToast::instance->loadingImage->sprite;
    return std::ranges::any_of(LoadingPicturePaths(),
                               [&](const std::string& path) { return Resources::Load<Sprite>(path) == shown; });
}

class LoadingScreen : public testing::TestWithParam<ScreenShape> {};

TEST_P(LoadingScreen, ShowsTheWholeBikeApartFromTheWordmark) {
    App::screenSize = GetParam().size;
    CreateAds();
    AdsToast::ShowLoading("", 10.f, true);
    RunFrames(2);
    ExpectTheWholeBikeApartFromTheWordmark();
}

// A desktop window may be widened or narrowed while it loads; the next picture in turn comes from the new set too.
TEST(LoadingScreen, TakesThePicturesForTheWindowsNewShapeWhenItIsResized) {
    const std::pair<ScreenShape, ScreenShape> resizes[] = {{Screen16x9, Screen20x9}, {Screen20x9, Screen4x3}};
    for (const auto& [from, to] : resizes) {
        SCOPED_TRACE(fmt::format("{} to {}", from.name, to.name));
        App::screenSize = from.size;
        if (!AdsManager::instance) CreateAds();
        AdsToast::ShowLoading("", 10.f, true);
        RunFrames(2);
        ASSERT_TRUE(ShowsAPictureForTheScreen());

        App::screenSize = to.size;
        RunFrames(2);
        EXPECT_TRUE(ShowsAPictureForTheScreen());
        ExpectTheWholeBikeApartFromTheWordmark();
        AdsToast::ChangeImage();
        RunFrames(2);
        EXPECT_TRUE(ShowsAPictureForTheScreen());
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LoadingScreen,
                         testing::Values(Screen16x9, Screen2x1, Screen20x9, Screen21x9, Screen4x3), ShapeName);

}  // namespace
}  // namespace Testing
