/*
 * Holds procedural meshes and the catalogue's bikes to figures that can be worked out by hand.
 * Volume and NormalsFollowFaces judge the winding and normals of what MeshBuilder makes, and
 * TrianglesSeenFrom adds up the cost of a model at a distance. CatalogueIds reads the ids from the
 * game's own tables, so a new bike is tested without a change here. The thumbnail test repaints a
 * bike before it loads the picture, and depends on that order.
 */
#include "content/models/bikes/BikeModels.h"
#include "content/models/kit/MeshBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Table.h"
#include "support/Fixture.h"

using namespace Testing;

namespace {

/// Negative for a solid that is inside out.
float Volume(const MeshData& mesh) {
    // Adds the signed volumes of the tetrahedra between the origin and each triangle, a · (b × c)
    // / 6. In a closed mesh the parts outside the solid cancel, so the origin may lie anywhere,
    // even outside the shape.
    float volume = 0.f;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6.f;
    }
    return volume;
}

bool NormalsFollowFaces(const MeshData& mesh) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
        // The length of this cross product is twice the triangle's area, so a triangle collapsed
        // to a line gives 0 and passes the tolerance below.
        const Vec3 face = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        if (Dot(face, corner(0).normal) < -1e-5f) return false;
    }
    return true;
}

size_t TrianglesSeenFrom(float distance, const Model& model) {
    size_t count = 0;
    for (const Model::Piece& piece : model.pieces)
        if (piece.drawDistance > distance) count += piece.mesh->data().triangleCount();
    return count;
}

std::vector<std::string> CatalogueIds(std::string_view catalogue) {
    std::vector<std::string> ids;
    for (const Table& item : Table::Load(fmt::format("catalogues/{}.json", catalogue))["items"].Rows())
        ids.push_back(item.Get<std::string>("id"));
    return ids;
}

}  // namespace

TEST(Models, SolidsFaceOutwardWhicheverWayTheyAreGivenOrMirrored) {
    // The L covers 2 × 1 + 1 × 1 = 3, so a depth of 2 gives the volume of 6 in the table.
    const Outline ell = {{0.f, 0.f}, {2.f, 0.f}, {2.f, 1.f}, {1.f, 1.f}, {1.f, 2.f}, {0.f, 2.f}};
    const Outline ellBackward(ell.rbegin(), ell.rend());
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> draw;
        float volume;
    } cases[] = {
        {"box", [](MeshBuilder& m) { m.Box({}, {1.f, 2.f, 3.f}); }, 6.f},
        {"bevelled box", [](MeshBuilder& m) { m.Box({}, {1.f, 2.f, 3.f}, 0.05f); }, 6.f},
        {"concave extrusion", [&](MeshBuilder& m) { m.Extrude(ell, 2.f); }, 6.f},
        {"the same backward", [&](MeshBuilder& m) { m.Extrude(ellBackward, 2.f, 0.03f); }, 6.f},
        {"prism", [&](MeshBuilder& m) { m.Prism(ell, 0.f, 2.f); }, 6.f},
        {"downward rod", [](MeshBuilder& m) { m.Rod({}, {0.f, -2.f, 0.f}, 1.f, 48); }, 2.f * Pi},
        {"ball", [](MeshBuilder& m) { m.Ball({}, 1.f, 48); }, 4.f * Pi / 3.f},
        {"whole patch", [](MeshBuilder& m) { m.Patch({}, Vec3(1.f), {0.f, 360.f}, {-90.f, 90.f}, {48, 24}); },
         4.f * Pi / 3.f},
        {"torus", [](MeshBuilder& m) { m.Torus(2.f, 0.5f, 48, 32); }, Pi * Pi},
        {"slab", [](MeshBuilder& m) { m.Slab({{1.f, 0.f, 0.f}, {1.f, 2.f, 0.f}, {1.f, 0.f, 3.f}}); }, 6.f},
    };
    for (const auto& c : cases) {
        MeshBuilder m;
        // Both halves count, hence twice the volume below. Were the reflected copy left with its
        // winding reversed, its negative volume would cancel the first and the sum would be 0.
        m.Mirrored([&] {
            const auto placed = m.At({3.f, 1.f, 0.f}, {20.f, 50.f, 0.f});
            c.draw(m);
        });
        // Allows 2% of the sum for bevels and facets. A circle of radius 1 cut to 48 sides, for
        // one, covers 24 · sin(7.5°) ≈ 3.133 instead of 3.142, about 0.3% too little.
        EXPECT_NEAR(Volume(m.Data()), 2.f * c.volume, 0.04f * c.volume) << c.name;
        EXPECT_TRUE(NormalsFollowFaces(m.Data())) << c.name;
    }
}

TEST(Models, EveryBikeFitsItsWheelsAndItsBudgetAndOwnsItsPaint) {
    for (const std::string& id : CatalogueIds("bikes")) {
        SCOPED_TRACE(id);
        const BikeModel& bike = GetBikeModel(id);
        size_t close = 0, far = 0;
        for (const Model* part : {&bike.body, &bike.steering, &bike.frontWheel, &bike.rearWheel}) {
            close += TrianglesSeenFrom(0.f, *part);
            far += TrianglesSeenFrom(40.f, *part);
            // Painted pieces must hold the bike's own material and not a copy, or a new colour for
            // bike.paint would miss them.
            for (const Model::Piece& piece : part->pieces)
                if (piece.finish == Finish::Paint) EXPECT_EQ(piece.material, bike.paint);
        }
        EXPECT_LT(close, 8000u);
        EXPECT_LT(far, 2000u);
        EXPECT_NE(bike.paint, SharedMaterial(Finish::Paint));
        EXPECT_NEAR(bike.frontWheel.bounds().min.y, -BikeLayout::wheelRadius, 0.005f);
        EXPECT_NEAR(bike.rearWheel.bounds().min.y, -BikeLayout::wheelRadius, 0.005f);

        // The frame and the loose parts together must equal the body, so that falling apart
        // neither drops nor doubles a triangle.
        size_t wreck = TrianglesSeenFrom(0.f, bike.frame);
        for (const LoosePart& part : bike.looseParts) wreck += TrianglesSeenFrom(0.f, part.model);
        EXPECT_EQ(wreck, TrianglesSeenFrom(0.f, bike.body));
    }
    EXPECT_THROW(GetBikeModel("unicycle"), std::invalid_argument);
}

TEST(Models, EveryCatalogueItemHasItsPictures) {
    const std::pair<const char*, const char*> folders[] = {{"bikes", "Vehicles"},
                                                           {"riders", "Characters"},
                                                           {"passengers", "Characters"},
                                                           {"decals", "Decals"},
                                                           {"tyres", "Tyres"}};
    for (const auto& [catalogue, folder] : folders)
        for (const std::string& id : CatalogueIds(catalogue))
            EXPECT_TRUE(Resources::Load<Sprite>(fmt::format("{}/{}_thumb", folder, id))) << id;
    for (const std::string& id : CatalogueIds("decals")) EXPECT_TRUE(Resources::Load<Texture>("Decals/" + id)) << id;
    for (const std::string& id : CatalogueIds("tyres")) EXPECT_TRUE(Resources::Load<Texture>("Tyres/" + id)) << id;
}

TEST(Models, ABikesThumbnailShowsItAsSoldAndLeavesNothingBehind) {
    GetBikeModel("sparrow").paint->setColor(Colors::Blue);
    const int objects = SceneObject::liveCount();
    // The live paint is blue by now, so orange pixels can only come from a picture drawn in
    // colours of its own.
    const Bitmap& picture = Resources::Load<Sprite>("Vehicles/sparrow_thumb")->texture->bitmap();
    const auto isOrange = [](Color32 p) { return p.a > 200 && p.r > 180 && p.g < 150 && p.b < 90; };
    EXPECT_GT(std::ranges::count_if(picture.pixels, isOrange), 2000);
    EXPECT_EQ(picture.at(0, 0).a, 0);
    // Gives objects that are waiting to be destroyed the frames to go before the count.
    RunFrames();
    EXPECT_EQ(SceneObject::liveCount(), objects);
}
