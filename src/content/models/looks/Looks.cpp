/*
 * Registers the thumbnails of bikes, characters, decals and tyres, along with the decal and tyre
 * textures, under resource names. RegisterLooks hands over functions instead of finished pictures.
 * When a thumbnail is needed, its function builds a temporary scene object, takes a snapshot of it
 * and destroys it. Subjects that need their own look get new materials on copies of the models, so
 * the shared ones stay as they are.
 */
#include "content/models/looks/Looks.h"

#include "content/models/bikes/BikeDraft.h"
#include "content/models/kit/Painter.h"
#include "content/models/riders/RiderModels.h"
#include "engine/animation/Animator.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Table.h"

namespace Content {
namespace {

using Subject = std::function<void(SceneObject&)>;

constexpr int iconSize = 192;  ///< pixels

/// The picture is taken when it is first drawn.
void AddThumbnail(std::string_view folder, std::string_view id, const SnapshotSettings& view, Subject build) {
    // Copies its captures because it runs long after this call has returned. The builders passed
    // in hold their ids as string views, so the strings behind the id lists must live as long as
    // these functions.
    const auto photograph = [=] {
        SceneObject& subject = SceneObject::Create("Thumbnail");
        build(subject);
        Bitmap picture = Graphics::Snapshot(subject, view);
        // The subject is needed for one snapshot; without this, each thumbnail would leave an
        // object behind.
        DestroyNow(subject);
        return picture;
    };
    Resources::Add<Sprite>(fmt::format("{}/{}_thumb", folder, id),
                           [=] { return Sprite::Create(Texture::Lazy(view.width, view.height, photograph)); });
}

Table CatalogueItem(std::string_view catalogue, std::string_view id) {
    const Table items = Table::Load(fmt::format("catalogues/{}.json", catalogue))["items"];
    for (const Table& item : items.Rows())
        if (item.Get<std::string>("id") == id) return item;
    // Reached when no row matches. It must not return, as there is no row to hand back.
    items.Fail(fmt::format("\"{}\" is missing", id));
}

/// A bike as it is sold, whatever its owner has done to the model's materials since.
void ShowroomBike(SceneObject& subject, std::string_view id) {
    const Table looks = CatalogueItem("bikes", id)["looks"];
    const auto look = [&](std::string_view key) { return looks.Get<std::string>(key); };
    // New materials, because colouring the shared ones would recolour other models too.
    const auto paint = NewMaterial(Finish::Paint), rim = NewMaterial(Finish::Rim), tyre = NewMaterial(Finish::Tyre);
    // The bike's entry holds ids, not colours: its "body-color" names a row in the paints
    // catalogue, where the colour itself is found. The rim works the same way.
    paint->setColor(CatalogueItem("paints", look("body-color")).Get<Color>("color"));
    paint->SetTexture(Property::Decal, DecalTexture(look("body-decal")));
    rim->setColor(CatalogueItem("rims", look("lazang-color")).Get<Color>("color"));
    tyre->SetTexture(Property::MainTexture, TyreTexture(look("tire-texture")));

    // A copy, so that SetMaterial changes the pieces of this bike and not those of the stored
    // model.
    BikeModel bike = GetBikeModel(id);
    for (Model* part : {&bike.body, &bike.steering, &bike.frontWheel, &bike.rearWheel})
        part->SetMaterial(Finish::Paint, paint).SetMaterial(Finish::Rim, rim).SetMaterial(Finish::Tyre, tyre);
    AddStillBike(subject, bike);
}

void Portrait(SceneObject& subject, std::string_view id) {
    Animator& skeleton = BuildHumanoidSkeleton(subject);
    DressRider(skeleton, id);
    // Bones are turned after the rider is dressed. The arms take opposite z angles so that the
    // pose is mirrored.
    const auto turn = [&](HumanBone bone, Vec3 degrees) { skeleton.GetBone(bone)->setLocalEulerAngles(degrees); };
    turn(HumanBone::LeftUpperArm, {5.f, 0.f, -14.f});
    turn(HumanBone::RightUpperArm, {5.f, 0.f, 14.f});
    turn(HumanBone::Head, {0.f, 5.f, 0.f});
}

void SampleTank(SceneObject& subject, std::string_view decal) {
    const auto paint = NewMaterial(Finish::Paint);
    paint->setColor(Color::Hex(0x8E9AAE));
    paint->SetTexture(Property::Decal, DecalTexture(decal));
    // Uses the first bike, so the list of bikes must not be empty. Each part is copied before its
    // material is replaced; without a part named "Tank" the picture has no subject.
    for (LoosePart part : GetBikeModel(BikeIds().front()).looseParts)
        if (part.name == "Tank") part.model.SetMaterial(Finish::Paint, paint).AddTo(subject);
}

void SampleWheel(SceneObject& subject, std::string_view tread) {
    const auto tyre = NewMaterial(Finish::Tyre);
    tyre->SetTexture(Property::MainTexture, TyreTexture(tread));
    const Sketch wheel = DrawWheel({.width = 0.2f, .rimRadius = 0.2f, .spokes = Spokes::Forked, .discRadius = 0.11f});
    // An infinite distance keeps the fine detail in the picture wherever the camera stands.
    wheel.ToModel(Infinity).SetMaterial(Finish::Tyre, tyre).AddTo(subject);
}

std::shared_ptr<Sprite> NobodySprite() {
    return Sprite::Create(Painter::Lazy(iconSize, iconSize, [](Painter& p) {
        const Vec2 centre = p.size() / 2.f;
        // The ring covers radii 46 to 58. The bar runs 36 pixels each way on both axes, about 51
        // along the diagonal, and its round ends reach 57, so they finish inside the ring.
        p.Ring(centre, 52.f, 12.f, Palette::Alloy).Line(centre - 36.f, centre + 36.f, 12.f, Palette::Alloy);
    }));
}

SnapshotSettings IconView(Vec3 target, Vec3 offset) {
    // The offset sets both the direction and the distance of the camera, since the field of view
    // keeps its default.
    return {.width = iconSize, .height = iconSize, .eye = target + offset, .target = target};
}

}  // namespace

void RegisterLooks() {
    const SnapshotSettings bikeView{
        .width = 480, .height = 300, .eye = {4.3f, 1.35f, 2.1f}, .target = {0.f, 0.64f, 0.f}, .fieldOfView = 18.5f};
    for (const std::string_view id : BikeIds())
        AddThumbnail("Vehicles", id, bikeView, [id](SceneObject& subject) { ShowroomBike(subject, id); });

    const SnapshotSettings portraitView = IconView({0.f, 1.59f, 0.f}, {0.6f, 0.1f, 1.02f});
    for (const std::string_view id : CharacterIds())
        AddThumbnail("Characters", id, portraitView, [id](SceneObject& subject) { Portrait(subject, id); });
    // Shares the naming of the character thumbnails, so no character may have the id "none".
    Resources::Add<Sprite>("Characters/none_thumb", NobodySprite);

    const SnapshotSettings tankView = IconView({0.f, 0.84f, 0.13f}, {1.1f, 0.3f, 0.15f});
    for (const std::string_view id : DecalIds()) {
        // The bare id names the flat texture, and the same id with "_thumb" names the picture of
        // it on a tank.
        Resources::Add<Texture>(fmt::format("Decals/{}", id), [id] { return DecalTexture(id); });
        AddThumbnail("Decals", id, tankView, [id](SceneObject& subject) { SampleTank(subject, id); });
    }

    // The wheel is drawn round the origin, so the camera looks there.
    const SnapshotSettings wheelView = IconView({}, {1.05f, 0.15f, 0.85f});
    for (const std::string_view id : TyreIds()) {
        Resources::Add<Texture>(fmt::format("Tyres/{}", id), [id] { return TyreTexture(id); });
        AddThumbnail("Tyres", id, wheelView, [id](SceneObject& subject) { SampleWheel(subject, id); });
    }
}

}  // namespace Content
