/*
 * Builds the head of one character as a Sketch, with the origin in the middle of the helmet until
 * the last step moves it to its place on the figure. The headgear picks one of three routines,
 * which fill `main` with the large shapes and `fine` with the small ones; stripes and ornaments
 * then go on top in `fine`. Nearly everything that hugs the helmet is the same ellipsoid scaled up
 * a little, so changing its radii carries visors, trim and stripes along. The builders remember
 * the last finish and colour, so the order of the calls matters.
 */
#include "content/models/riders/Outfit.h"

// Drawn about the middle of the helmet.

namespace Content {
namespace {

using namespace Palette;

constexpr Vec3 helmetCentre{0.f, 1.665f, 0.012f};
// Half extents in metres. Layers are told apart by their scale: surround 1.04, visor 1.075, so
// that neither sinks into the other.
constexpr Vec3 shell{0.132f, 0.142f, 0.152f};

/// A stripe over the crown between two headings, counted from the brow (0) over the top (90) to the nape.
void CrownStripe(MeshBuilder& m, Vec2 headings, Vec2 across, float lift) {
    // Rolling by 90 degrees turns the patch's poles to the ears, so its headings run over the
    // crown. The x and y radii are swapped to match, or the stripe would leave the shell.
    const auto onItsSide = m.At({}, {0.f, 0.f, 90.f});
    m.Patch({}, Vec3(shell.y, shell.x, shell.z) * lift, headings, across, {12, 1});
}

void Stripes(MeshBuilder& m, const Outfit& outfit) {
    m.Use(Finish::Glossy, outfit.helmetStripe);
    // Starting at 26 clears the open helmet's brow edge at 20 and meets the top of the full-face
    // surround. Ending at 215 is 35 degrees below the nape's level, just inside the open helmet's
    // hem at -38.
    CrownStripe(m, {26.f, 215.f}, {-12.f, 12.f}, 1.035f);
    m.Tint(Ink);
    // Lines from 15 to 19 degrees leave 3 degrees of helmet colour beside the middle stripe, which
    // ends at 12.
    for (const Vec2& across : {Vec2(-19.f, -15.f), Vec2(15.f, 19.f)}) CrownStripe(m, {26.f, 215.f}, across, 1.035f);
}

void ClosedShell(Sketch& head, const Outfit& outfit, float jut) {
    MeshBuilder& m = head.main;
    m.Use(Finish::Glossy, outfit.helmet).Patch({}, shell, {0.f, 360.f}, {-62.f, 90.f}, {14, 8});
    // The chin guard. `jut` pushes its front section forward and its lower edge down: at 0.045 the
    // front lies at z 0.207 and reaches down to -0.1535. The dark vent uses the same `jut` to stay
    // on that face.
    m.Hull({{-0.06f, -0.125f, -0.04f, 0.108f},
            {0.06f, -0.145f, -0.035f, 0.116f, -0.15f},
            {0.13f, -0.15f, -0.04f, 0.078f, -0.2f},
            {0.162f + jut, -0.14f - jut * 0.3f, -0.06f, 0.03f}},
           3.f, 8);
    head.fine.Use(Finish::Glossy, Ink).Box({0.f, -0.098f - jut * 0.2f, 0.162f + jut}, {0.036f, 0.04f, 0.008f});
}

void FullFace(Sketch& head, const Outfit& outfit) {
    ClosedShell(head, outfit, 0.f);
    head.main.Use(Finish::Glossy, outfit.visor).Patch({}, shell * 1.075f, {-76.f, 76.f}, {-16.f, 21.f}, {8, 2});
    MeshBuilder& m = head.fine;
    m.Use(Finish::Glossy, Ink).Patch({}, shell * 1.04f, {-82.f, 82.f}, {-21.f, 26.f}, {8, 2});
    // One rod through the whole helmet makes both visor pivots: it is 0.139 to a side where the
    // shell is 0.132, so about 7 mm shows.
    m.Tint(Steel).Rod({-0.139f, 0.005f, 0.015f}, {0.139f, 0.005f, 0.015f}, 0.02f, 6);
    m.Tint(outfit.helmetStripe).Slab({{0.06f, 0.105f, -0.085f}, {0.05f, 0.085f, -0.175f}, {0.06f, 0.04f, -0.13f}});
}

void Motocross(Sketch& head, const Outfit& outfit) {
    ClosedShell(head, outfit, 0.045f);
    head.main.Tint(outfit.helmetStripe)
        .Slab({{0.115f, 0.085f, 0.04f}, {0.07f, 0.125f, 0.08f}, {0.07f, 0.105f, 0.25f}, {0.105f, 0.075f, 0.13f}});
    head.main.Tint(outfit.visor).Patch({}, shell * 1.12f, {-48.f, 48.f}, {-11.f, 17.f}, {4, 2});
    head.fine.Use(Finish::Glossy, Ink).Patch({}, shell * 1.07f, {-58.f, 58.f}, {-18.f, 23.f}, {6, 2});
    // The strap goes round the back from 55 to 305 degrees, tucking 3 degrees under each end of
    // the goggle frame, which stops at 58 and -58.
    head.fine.Patch({}, shell * 1.07f, {55.f, 305.f}, {-7.f, 11.f}, {10, 1});
}

void Face(Sketch& head, const Outfit& outfit) {
    head.main.Use(Finish::Matte, outfit.skin).Ball({0.f, -0.03f, 0.022f}, {0.104f, 0.122f, 0.112f}, 10);
    MeshBuilder& m = head.fine;
    m.Use(Finish::Matte, outfit.skin.Shaded(0.94f))
        .Slab({{0.007f, -0.005f, 0.128f}, {0.012f, -0.048f, 0.152f}, {0.018f, -0.056f, 0.12f}});
    m.Tint(Color::Hex(0x8C3B35)).Box({0.f, -0.084f, 0.116f}, {0.042f, 0.008f, 0.012f});
    m.Mirrored([&] {
        const auto eye = m.At({0.042f, -0.008f, 0.12f}, {0.f, 20.f, 0.f});
        // Shades replace both the eye and its brow. Each lens is 0.082 wide and set 0.042 from the
        // middle, so the pair almost meets over the nose.
        if (outfit.Has(Shades)) {
            m.Use(Finish::Glossy, Ink).Box({0.002f, 0.f, 0.006f}, {0.082f, 0.04f, 0.016f}, 0.007f);
        } else {
            m.Tint(Ink).Ball({}, {0.011f, 0.016f, 0.008f}, 6);
            m.Tint(outfit.hair).Box({0.f, 0.029f, -0.002f}, {0.036f, 0.008f, 0.012f});
        }
    });
    // Shades leave the finish glossy, so matte has to be chosen again before the beard.
    m.Use(Finish::Matte, outfit.hair);
    if (outfit.Has(Beard))
        m.Hull({{0.f, -0.14f, -0.05f, 0.1f},
                {0.09f, -0.19f, -0.065f, 0.078f, -0.4f},
                {0.138f, -0.2f, -0.095f, 0.036f, -0.5f}},
               2.5f, 8);
    // A beard brings the moustache with it; the Moustache bit alone gives it without the beard.
    if (outfit.Has(Beard) || outfit.Has(Moustache))
        m.Mirrored([&] { m.Cone({0.f, -0.064f, 0.132f}, {0.064f, -0.082f, 0.115f}, 0.017f, 0.006f, 5); });
}

void OpenFace(Sketch& head, const Outfit& outfit) {
    constexpr float brow = 20.f, cheek = 58.f, hem = -38.f;  // degrees
    Face(head, outfit);
    head.main.Use(Finish::Glossy, outfit.helmet).Patch({}, shell, {cheek, 360.f - cheek}, {hem, brow}, {10, 3});
    // The crown uses the same headings and ten segments as the band below it, so their vertices
    // meet along the brow line. The front part closes the crown above the open face.
    head.main.Patch({}, shell, {cheek, 360.f - cheek}, {brow, 90.f}, {10, 4})
        .Patch({}, shell, {-cheek, cheek}, {brow, 90.f}, {5, 4});
    head.main.Use(Finish::Matte, outfit.hair).Ball({0.f, 0.f, -0.018f}, shell * 0.86f, 8);

    // Turns a unit direction and stretches it by the radii. Heading 0 at latitude 20 gives about
    // (0, 0.049, 0.143), the middle of the brow edge.
    const auto onShell = [](float heading, float latitude) {
        return Euler(-latitude, heading, 0.f) * Axis::Forward * shell;
    };
    MeshBuilder& m = head.fine;
    m.Use(Finish::Matte, Ink).Mirrored([&] {
        // Traces half of the opening and hem, from heading 0 to 180. Both ends lie in the middle
        // plane, so the mirrored half joins without a gap.
        m.Tube({onShell(0.f, brow), onShell(28.f, brow), onShell(cheek, brow - 3.f), onShell(cheek, -10.f),
                onShell(cheek + 3.f, hem), onShell(100.f, hem), onShell(140.f, hem), onShell(180.f, hem)},
               0.011f, 4);
    });
}

void Ornaments(MeshBuilder& m, const Outfit& outfit) {
    if (outfit.Has(Ponytail)) {
        m.Use(Finish::Matte, outfit.hair).Capsule({0.f, -0.09f, -0.12f}, {0.f, -0.13f, -0.19f}, 0.03f, 0.046f, 6);
        m.Cone({0.f, -0.13f, -0.19f}, {0.02f, -0.3f, -0.27f}, 0.046f, 0.008f, 6);
    }
    if (outfit.Has(Crest)) {
        // Six spikes, at 35, 11, -13, -37, -61 and -85 degrees from the top, front to back. Their
        // feet start at 0.95 of the shell so that no gap shows under them.
        for (float pitch = 35.f; pitch > -100.f; pitch -= 24.f) {
            const Vec3 out = Euler(pitch, 0.f, 0.f) * Axis::Up * shell;
            m.Use(Finish::Glossy, outfit.helmetStripe).Cone(out * 0.95f, out * 1.45f, 0.026f, 0.002f, 5);
        }
    }
    if (outfit.Has(CatEars))
        m.Mirrored([&] {
            m.Use(Finish::Glossy, outfit.helmetStripe)
                .Cone({0.065f, 0.1f, 0.01f}, {0.115f, 0.2f, 0.015f}, 0.052f, 0.003f, 4);
        });
}

}  // namespace

Sketch DrawHead(const Outfit& outfit) {
    Sketch head;
    switch (outfit.headgear) {
        case Headgear::FullFace: FullFace(head, outfit); break;
        case Headgear::Motocross: Motocross(head, outfit); break;
        case Headgear::OpenFace: OpenFace(head, outfit); break;
    }
    Stripes(head.fine, outfit);
    Ornaments(head.fine, outfit);
    // Subtracting the negated centre adds it, which lifts the head to its height on the figure.
    // Tailor::Draw relies on this when it takes the head joint's position away again.
    return head.RelativeTo(-helmetCentre);
}

}  // namespace Content
