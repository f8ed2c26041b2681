/*
 * Renders small scenes into bitmaps and reads single pixels back to learn what was drawn. The
 * fixture sets up a camera and an active root, tests hang coloured cubes under that root, and
 * Graphics::Capture returns the frame as a bitmap. PixelAt maps a world point through the same
 * camera, so a colour can be expected by place. The quality level is shared state: the fixture
 * sets it to 0, and tests that compare levels set it again before capturing.
 */
#include "engine/render/Graphics.h"

#include "content/models/kit/MeshBuilder.h"
#include "engine/host/App.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/Texture.h"
#include "support/Fixture.h"

namespace Testing {
namespace {

std::shared_ptr<Mesh> Cube() {
    return Mesh::Create(MeshBuilder().Box({}, Vec3{1.f}).Data());
}

SceneObject& Show(SceneObject& parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 position) {
    SceneObject& object = parent.AddChild("Shown", position);
    object.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

class Drawing : public testing::Test {
protected:
    Drawing() {
        App::screenSize = {160.f, 90.f};
        Graphics::setQualityLevel(0);
        camera.transform().setPosition({0.f, 0.f, -10.f});
        root.SetActive(true);
    }

    // The point is projected now, so the camera must still stand where it stood for the capture.
    // Fractions of a pixel are cut off, and the bounds are not checked here.
    Color32 PixelAt(const Bitmap& picture, Vec3 worldPoint) const {
        const Vec3 pixel = camera.WorldToScreenPoint(worldPoint);
        return picture.at(int(pixel.x), int(pixel.y));
    }

    Camera& camera = Spawn<Camera>();
    SceneObject& root = SceneObject::Create("Root");
};

TEST_F(Drawing, NeedsNoDeviceUntilAPictureIsAskedFor) {
    Show(root, Cube(), Material::Matte({}, Texture::SoftDot()), {});
    RunFrames(2);
    EXPECT_FALSE(Window::isOpen());
}

TEST_F(Drawing, ShowsMeshesWhereTheCameraMapsThemAndTheOverlayOnTop) {
    Show(root, Cube(), Material::Unlit(Colors::Red), {3.f, 2.f, 0.f});
    // Scaling x by -1 reverses the winding of the triangles, so this cube shows whether mirrored
    // meshes keep their front faces. The blue one overlaps it from behind, and the centre must
    // stay green.
    Show(root, Cube(), Material::Unlit(Colors::Green), {-3.f, 0.f, 0.f}).transform().setLocalScale({-1.f, 1.f, 1.f});
    Show(root, Cube(), Material::Unlit(Colors::Blue), {-3.3f, 0.f, 1.f});
    Overlay::AddPainter([](Overlay& overlay) {
        const auto corner = [](float x, float y) { return OverlayVertex{{x, y}, {}, Colors::Yellow}; };
        overlay.Draw({}, std::array{corner(0, 0), corner(0, 10), corner(10, 10), corner(10, 0)}, Overlay::QuadIndices);
    });

    const Bitmap picture = Graphics::Capture();
    EXPECT_EQ(PixelAt(picture, {3.f, 2.f, 0.f}), Color32(Colors::Red));
    EXPECT_EQ(PixelAt(picture, {-3.f, 0.f, 0.f}), Color32(Colors::Green));
    EXPECT_EQ(picture.at(5, 5), Color32(Colors::Yellow));

    ASSERT_TRUE(SavePng(picture, App::dataFolder / "shot.png"));
    EXPECT_EQ(LoadPng(App::dataFolder / "shot.png")->pixels, picture.pixels);
    EXPECT_FALSE(SavePng(picture, App::dataFolder / "missing" / "shot.png"));
}

TEST_F(Drawing, SharesDrawCallsAndLeavesOutWhatCannotBeSeen) {
    // Whatever an empty scene costs is measured first and subtracted below.
    Graphics::Capture();
    const DrawStatistics sky = Graphics::statistics();
    const auto cube = Cube();
    const auto material = Material::Unlit(Colors::Red);

    for (int i = 0; i < 5; ++i) Show(root, cube, material, {float(i), 3.f, 0.f});
    SceneObject& model = root.AddChild("Model");
    model.AddComponent<RenderGroup>();
    for (int i = 0; i < 3; ++i) Show(model, Cube(), material, {float(i) * 2.f, 0.f, 0.f});
    StaticBatch scenery;
    for (int i = 0; i < 4; ++i) scenery.Add({material}, Cube(), Compose({float(i) + 1.f, -3.f, 1.f}, {}));
    scenery.Build(root);
    Show(root, Cube(), material, {0.f, 0.f, -20.f});
    Show(root, Cube(), material, {0.f, 0.f, 50.f}).GetComponent<MeshRenderer>()->drawDistance = 100.f;

    const Bitmap picture = Graphics::Capture();
    // One call for the five cubes sharing a mesh, one for the RenderGroup and one for the static
    // batch. The triangles are those of the same 5 + 3 + 4 cubes at 12 each, 144 in all; the cubes
    // behind the camera and at z 50 add nothing.
    EXPECT_EQ(Graphics::statistics().drawCalls - sky.drawCalls, 3);
    EXPECT_EQ(Graphics::statistics().triangles - sky.triangles, 12 * 12);
    // These are the last cubes of the three sets, so a shared call that draws too few is noticed.
    for (const Vec3& point : {Vec3{4.f, 3.f, 0.f}, Vec3{4.f, 0.f, 0.f}, Vec3{4.f, -3.f, 1.f}})
        EXPECT_EQ(PixelAt(picture, point), Color32(Colors::Red));
}

TEST_F(Drawing, TheSunCastsShadowsFromHighQualityUp) {
    camera.transform().SetPose({0.f, 8.f, -6.f}, Euler(55.f, 0.f, 0.f));
    Show(root, Cube(), Material::Matte(), {0.f, -0.5f, 0.f}).transform().setLocalScale({30.f, 1.f, 30.f});
    // Lies on the line from the origin towards the sun, so its shadow falls on the origin while
    // the ground at x 3 stays lit.
    Show(root, Cube(), Material::Matte(), Environment::current().toSun * 4.f);
    const auto darkening = [&](int level) {
        Graphics::setQualityLevel(level);
        const Bitmap picture = Graphics::Capture();
        return PixelAt(picture, {3.f, 0.f, 0.f}).r - PixelAt(picture, {}).r;
    };
    EXPECT_NEAR(darkening(1), 0, 2);
    EXPECT_GT(darkening(2), 40);
}

TEST_F(Drawing, SoftSmokeFadesWhereItMeetsASurfaceFromMediumQualityUp) {
    Show(root, Cube(), Material::Unlit(Colors::White), {0.f, 0.f, 0.5f}).transform().setLocalScale({30.f, 30.f, 1.f});
    auto smoke = Material::Transparent(Colors::Red);
    // The touching sheet lies about 0.1 before the wall, a tenth of this depth; the clear one lies
    // about 3 before it, well beyond the fade.
    smoke->softDepth = 1.f;
    const Vec3 touching{-2.f, 0.f, -0.1f}, clear{2.f, 0.f, -3.f};
    for (const Vec3& place : {touching, clear})
        Show(root, Cube(), smoke, place).transform().setLocalScale({2.f, 2.f, 0.01f});
    // White gives 0 and full red 255, so the difference measures how strongly the smoke covers the
    // wall.
    const auto redness = [&](int level, Vec3 point) {
        Graphics::setQualityLevel(level);
        const Color32 pixel = PixelAt(Graphics::Capture(), point);
        return pixel.r - pixel.g;
    };
    EXPECT_GT(redness(0, touching), 250) << "drawn hard where the depth cannot be read";
    for (const int level : {1, 3}) {
        EXPECT_LT(redness(level, touching), 60) << level;
        EXPECT_GT(redness(level, clear), 250) << level;
    }
}

TEST_F(Drawing, ALazyTextureMayPhotographAnInactiveModelInTheMiddleOfAFrame) {
    SceneObject& model = SceneObject::Create("Model");
    Show(model, Cube(), Material::Unlit(Colors::Green), {});
    // Runs when the bitmap is first needed, inside the Capture below. The model is not activated,
    // so green can reach the picture through this texture alone.
    const auto thumbnail = Texture::Lazy(32, 32, [&] { return Graphics::Snapshot(model, {32, 32, {0.f, 0.f, 5.f}}); });
    Show(root, Cube(), Material::Unlit({}, thumbnail), {});

    EXPECT_EQ(PixelAt(Graphics::Capture(), {}), Color32(Colors::Green));
    EXPECT_EQ(thumbnail->bitmap().at(0, 0).a, 0);
}

TEST_F(Drawing, PreparedMeshesAreMadeInTheFrameAfterTheAskingOnceFramesAreDrawnAndWhatHasGoneIsPassedOver) {
    int made = 0;
    const auto lazy = [&] {
        return Mesh::Lazy(Bounds{}, [&] {
            ++made;
            return MeshBuilder().Box({}, Vec3{1.f}).Data();
        });
    };
    const std::shared_ptr<Mesh> early = lazy();
    EXPECT_FALSE(Graphics::Prepare(early)) << "nothing is drawn yet";

    (void)Graphics::Capture();
    const std::shared_ptr<Mesh> kept = lazy();
    std::shared_ptr<Mesh> dropped = lazy();
    EXPECT_TRUE(Graphics::Prepare(dropped));
    EXPECT_TRUE(Graphics::Prepare(kept));
    // Drops the last reference, so Prepare must not keep the mesh alive itself. The final count of
    // one also leaves out early, which is still held: a refused request is not remembered.
    dropped.reset();
    (void)Graphics::Capture();
    EXPECT_EQ(made, 0) << "not at the end of the frame that asks";
    (void)Graphics::Capture();
    EXPECT_EQ(made, 1) << "only the mesh that is still held";
}

}  // namespace
}  // namespace Testing
