#include "engine/render/Texture.h"

#include "support/Fixture.h"

namespace Testing {
namespace {

TEST(Mipmaps, HalveEachLayerApartDownToOnePixelAndRepeatAnOddEdge) {
    // Two layers of 2 x 2: the bottom one half red and half white, the top one blue.
    Bitmap picture(2, 4, Colors::Blue);
    for (int x = 0; x < 2; ++x) {
        picture.at(x, 0) = Colors::Red;
        picture.at(x, 1) = Colors::White;
    }
    const std::vector<Bitmap> levels = SmallerLevels(picture, 2);
    ASSERT_EQ(levels.size(), 1u);
    ASSERT_EQ(levels[0].width, 1);
    ASSERT_EQ(levels[0].height, 2);
    EXPECT_EQ(levels[0].at(0, 0), Color32(255, 128, 128, 255));
    EXPECT_EQ(levels[0].at(0, 1), Color32(Colors::Blue)) << "layers do not bleed into each other";

    // 3 x 1: the odd column is dropped until the last level, where the single row is read twice.
    Bitmap strip(3, 1, Colors::Red);
    strip.at(2, 0) = Colors::White;
    const std::vector<Bitmap> halves = SmallerLevels(strip);
    ASSERT_EQ(halves.size(), 1u);
    EXPECT_EQ(halves[0].at(0, 0), Color32(Colors::Red));

    const std::vector<Bitmap> square = SmallerLevels(Bitmap(8, 8));
    ASSERT_EQ(square.size(), 3u);
    EXPECT_EQ(square.back().width, 1);
    EXPECT_EQ(square.back().height, 1);
}

}  // namespace
}  // namespace Testing
