/*
 * Follows a lazily painted picture from hidden to painted to faded in, and then its replacement by
 * another. Show builds the scene with a painter that counts its runs. The tests then mix plain
 * updates with drawn frames, since painting depends on drawing while showing the picture takes an
 * update.
 */
#include "engine/ui/PictureReveal.h"

#include "engine/host/App.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/Fixture.h"

namespace Testing {
namespace {

class Reveal : public testing::Test {
protected:
    Reveal() { App::screenSize = {160.f, 90.f}; }

    /// A picture whose painter has finished elsewhere only once `finished` is set.
    Image& Show(const std::function<bool()>& finished) {
        // Counting here tells when the texture is really painted, as creating it lazily doesn't
        // run this.
        const auto paint = [this] {
            ++paintings;
            return MipChain{Bitmap(4, 4, Colors::Red)};
        };
        SceneObject& root = SceneObject::Create("Root");
        Image& image = AddImage(MakeCanvas(root.AddChild("Canvas"), 0), "Picture", Stretched(), Colors::White);
        image.sprite = Sprite::Create(Texture::Lazy(4, 4, std::function<MipChain()>(paint), {}, finished));
        image.object().AddComponent<PictureReveal>();
        // Activated last, once the sprite and the component that reveals it are both in place.
        root.SetActive(true);
        return image;
    }

    /// A frame as in the window: its update, then its picture.
    void DrawnFrame() {
        // The update comes before the drawing, so what is painted in this frame can be noticed
        // only by the next update.
        RunFrames();
        (void)Graphics::Capture();
    }

    int paintings = 0;
};

TEST_F(Reveal, PaintsAfterTheFirstDrawnFrameOnceNothingIsLeftToWaitForAndThenFadesIn) {
    bool finished = false;
    Image& image = Show([&] { return finished; });
    RunFrames(3);
    EXPECT_FALSE(image.enabled());
    EXPECT_EQ(paintings, 0) << "where nothing is drawn, nothing is painted";

    for (int frame = 0; frame < 3; ++frame) DrawnFrame();
    EXPECT_EQ(paintings, 0) << "the other thread is not done";
    // The texture asks through a reference to this flag, so setting it is enough to let the
    // painting go ahead.
    finished = true;
    DrawnFrame();
    DrawnFrame();
    EXPECT_EQ(paintings, 1);
    EXPECT_FALSE(image.enabled()) << "painted after the frame's update";

    RunFrames();
    EXPECT_TRUE(image.enabled());
    EXPECT_LT(image.color.a, 0.5f);
    RunFor(0.5f);
    EXPECT_EQ(image.color.a, 1.f);
}

TEST_F(Reveal, HoldsTheFirstFrameBackForNoPaintingOfItsOwn) {
    // An empty function means that there is no other thread to wait for.
    Image& image = Show({});
    DrawnFrame();
    DrawnFrame();
    EXPECT_EQ(paintings, 0) << "not in the frame that asks for it";
    DrawnFrame();
    EXPECT_EQ(paintings, 1);
    RunFrames();
    EXPECT_TRUE(image.enabled());
}

TEST_F(Reveal, ANewPictureWaitsBehindTheOldOneUntilItIsPainted) {
    Image& image = Show({});
    // The third frame paints and the fourth one's update shows the picture; the run that follows
    // completes the fade.
    for (int frame = 0; frame < 4; ++frame) DrawnFrame();
    RunFor(0.5f);
    const std::shared_ptr<Sprite> old = image.sprite;
    ASSERT_TRUE(image.enabled());

    const auto paint = [] { return Bitmap(4, 4, Colors::Blue); };
    const std::shared_ptr<Sprite> next = Sprite::Create(Texture::Lazy(4, 4, std::function<Bitmap()>(paint)));
    image.sprite = next;
    // The component puts the old sprite back into the image while the new one is unpainted.
    RunFrames(3);
    EXPECT_EQ(image.sprite, old) << "where nothing is drawn, the old picture stays up";
    EXPECT_TRUE(image.enabled());

    for (int frame = 0; frame < 3; ++frame) DrawnFrame();
    // The swap takes one more update after the painting, and the image stays enabled across it.
    RunFrames();
    EXPECT_EQ(image.sprite, next);
    EXPECT_TRUE(image.enabled());
}

}  // namespace
}  // namespace Testing
