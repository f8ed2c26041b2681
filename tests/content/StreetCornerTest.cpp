// The engine's systems together in one picture. Set KICKSTAND_SHOT to a file name to look at it.

#include "content/city/City.h"
#include "content/models/props/PropModels.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "support/Fixture.h"
#include "support/WidgetGallery.h"

namespace Testing {
namespace {

// The camera, the props and the sparks are placed relative to this spot, so they stay in the
// picture together when it moves.
constexpr City::Place Viewpoint{{4.f, 0.f, -146.f}, -18.f};

void AddFallingProps(SceneObject& parent) {
    constexpr Prop Kinds[] = {Prop::Crate, Prop::Barrel, Prop::Carton, Prop::ExplosiveBarrel};
    for (int i = 0; i < 12; ++i) {
        const Model& model = GetPropModel(Kinds[i % 4]);
        // Three columns, two rows and a rising height keep the props apart as they start. The last
        // one, i = 11, begins at x = -4.7, y = 14.8, z = 11.5 as seen from the viewpoint.
        const Vec3 start{-6.5f + float(i % 3) * 0.9f, 0.5f + float(i) * 1.3f, 11.f + float(i % 2) * 0.5f};
        SceneObject& prop = model.AddTo(
            parent.AddChild("Prop", Viewpoint.ToWorld(start), Euler(float(i) * 17.f, float(i) * 40.f, 0.f)));
        auto& box = prop.AddComponent<BoxCollider>();
        // A model's origin need not be its middle, so the box takes its centre as well as its size
        // from the bounds.
        box.center = model.bounds().center();
        box.size = model.bounds().size();
        prop.AddComponent<RigidBody>();
    }
}

void AddSparkFountain(SceneObject& parent) {
    auto& sparks = parent.AddChild("Sparks", Viewpoint.ToWorld({-3.5f, 0.f, 8.f}), LookRotation(Axis::Up))
                       .AddComponent<ParticleSystem>();
    sparks.material = Material::Additive({}, Texture::SoftDot());
    sparks.rateOverTime = 150.f;
    sparks.startSpeed = {4.f, 7.f};
    sparks.startSize = 0.12f;
    sparks.startColor = Palette::AmberLight;
    sparks.gravity = 1.f;
    sparks.stretch = 0.05f;
}

void BuildStreetCorner(Scene& scene) {
    BuildCity(scene);
    scene.Add("Camera", Viewpoint.ToWorld({0.f, 2.4f, 0.f}), Viewpoint.rotation()).AddComponent<Camera>();
    AddFallingProps(scene.Add("Props"));
    AddSparkFountain(scene.Add("Particles"));
    AddWidgetGallery(scene.Add("Widgets"));
}

// Expects two pictures of the same size, since the indices of a are used for both.
int DifferingPixels(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) count += a.pixels[i] != b.pixels[i];
    return count;
}

TEST(StreetCorner, EverySystemLeavesItsMarkOnThePicture) {
    Scenes::Register("Street corner", BuildStreetCorner);
    // The scene registered last has the highest index, one below the count.
    Scenes::LoadNow(Scenes::registeredCount() - 1, LoadMode::Single);
    RunFor(1.2f);
    Bitmap picture = Graphics::Capture();
    if (const char* file = std::getenv("KICKSTAND_SHOT")) EXPECT_TRUE(SavePng(picture, file));
    // No frame runs between the two captures, so they must match to the pixel. Otherwise the
    // differences counted below could be mere noise.
    EXPECT_EQ(DifferingPixels(picture, Graphics::Capture()), 0);

    // The roots are hidden one after another and stay hidden. Each picture is compared with the
    // one before it, so a difference belongs to the root that has just gone.
    for (const char* root : {"Widgets", "Particles", "Props", "City"}) {
        Scenes::FindObject(root)->SetActive(false);
        const Bitmap without = Graphics::Capture();
        EXPECT_GT(DifferingPixels(picture, without), 2000) << root;
        picture = without;
    }
}

}  // namespace
}  // namespace Testing
