/*
 * Turns a table of outfits into rigid parts and hangs them on a skeleton. An id selects an outfit
 * by its index, a Tailor draws one Sketch per bone from it, and the resulting models are kept for
 * the life of the program, so later riders with that id share them. The parts are stored in the
 * order of the bone enumeration and looked up by the bone's value, so the two must agree.
 * Neighbouring parts overlap at the joints, which keeps bends closed although nothing is skinned.
 */
#include "content/models/riders/RiderModels.h"

#include "content/models/riders/Outfit.h"
#include "engine/animation/Animator.h"

// The trunk is drawn where it is on the figure at rest, each limb about its own joint.

namespace Content {
namespace {

using namespace Palette;
using enum HumanBone;

constexpr float fineDistance = 18.f;  ///< metres
constexpr Color denim = Color::Hex(0x3A5A8C);

// The position of an id is also the index of its outfit and of its cached models, so ids and
// outfits must be reordered together.
constexpr std::array<std::string_view, 7> ids = {"ace", "nova", "rex", "juno", "pip", "mia", "otto"};
// Sized from `ids`: an outfit too many does not compile, while one too few leaves a default Outfit
// at the end. Fields that an entry omits keep the defaults of Outfit, so "ace" has girth 1 and an
// Ink visor.
constexpr std::array<Outfit, ids.size()> outfits = {{
    {.helmet = White,
     .helmetStripe = Orange,
     .jacket = White,
     .yoke = Navy,
     .accent = Orange,
     .sleeves = White,
     .trousers = denim,
     .boots = Leather},
    {.girth = 0.88f,
     .helmet = Violet,
     .helmetStripe = White,
     .visor = Gold,
     .jacket = Violet,
     .yoke = White,
     .accent = Pink,
     .sleeves = Violet,
     .gloves = White,
     .trousers = Color::Hex(0x5A32A8),
     .boots = White,
     .hair = Color::Hex(0xF2C75C),
     .extras = Ponytail | Armour},
    {.girth = 1.17f,
     .headgear = Headgear::OpenFace,
     .helmet = Rubber,
     .helmetStripe = Red,
     .jacket = Color::Hex(0x8A4A26),
     .yoke = Rubber,
     .accent = Red,
     .sleeves = Color::Hex(0xD99A70),
     .trousers = Navy,
     .skin = Color::Hex(0xD99A70),
     .hair = Color::Hex(0xA8501E),
     .extras = Beard | Crest | Shades},
    {.girth = 0.96f,
     .headgear = Headgear::Motocross,
     .helmet = Yellow,
     .helmetStripe = Teal,
     .visor = Color::Hex(0xFF7A2E),
     .jacket = Teal,
     .yoke = Yellow,
     .accent = White,
     .sleeves = Teal,
     .gloves = Yellow,
     .trousers = Navy,
     .boots = White,
     .skin = Color::Hex(0x8D5A3B),
     .extras = Armour},
    {.girth = 0.92f,
     .headgear = Headgear::OpenFace,
     .helmet = Green,
     .helmetStripe = White,
     .jacket = Yellow,
     .yoke = Yellow,
     .accent = Blue,
     .sleeves = Yellow,
     .gloves = Color::Hex(0xA56E48),
     .trousers = Slate,
     .boots = Red,
     .skin = Color::Hex(0xA56E48),
     .hair = Ink,
     .extras = Backpack},
    {.girth = 0.86f,
     .headgear = Headgear::OpenFace,
     .helmet = White,
     .helmetStripe = Pink,
     .jacket = Pink,
     .yoke = Pink,
     .accent = White,
     .sleeves = White,
     .gloves = Color::Hex(0xF0C2A0),
     .trousers = denim,
     .boots = White,
     .skin = Color::Hex(0xF0C2A0),
     .extras = Ponytail | CatEars},
    {.girth = 1.14f,
     .headgear = Headgear::OpenFace,
     .helmet = Cream,
     .helmetStripe = Leather,
     .jacket = Color::Hex(0x5E7048),
     .yoke = Color::Hex(0x5E7048),
     .accent = Red,
     .sleeves = Color::Hex(0x5E7048),
     .gloves = Leather,
     .trousers = Sand,
     .boots = Leather,
     .hair = Color::Hex(0xDADADA),
     .extras = Moustache | Scarf},
}};

/// A level cut through the trunk or a limb.
struct Section {
    // Metres, measured on the standing figure for the trunk and from the joint for limbs, where it
    // is mostly negative.
    float y = 0.f;
    // For a girth of 1; Column multiplies it and the depth.
    float halfWidth = 0.f;
    float halfDepth = 0.f;
    // Shifts the centre of the ring forward or back, and is not scaled by girth.
    float z = 0.f;
};

/// Draws one character, a bone at a time.
class Tailor {
public:
    explicit Tailor(const Outfit& worn) : outfit(worn) {}

    /// About the bone's joint.
    Sketch Draw(HumanBone bone) {
        // One Tailor draws every bone in turn, so the previous part has to be cleared first.
        part = {};
        switch (bone) {
            case Hips: Pelvis(); break;
            case Spine: Waist(); break;
            case Chest: Torso(); break;
            case Neck: Collar(); break;
            case Head: part = DrawHead(outfit); break;
            case LeftUpperArm:
            case RightUpperArm: UpperArm(); break;
            case LeftLowerArm:
            case RightLowerArm: Forearm(); break;
            case LeftHand:
            case RightHand: Fist(bone == LeftHand ? 1.f : -1.f); break;
            case LeftUpperLeg:
            case RightUpperLeg: Thigh(); break;
            case LeftLowerLeg:
            case RightLowerLeg: Shin(); break;
            case LeftFoot:
            case RightFoot: Boot(); break;
        }
        // Trunk parts come out in figure coordinates and are moved to their joint; limbs are
        // already there. The comparison needs Hips to Head to come before the limb bones in the
        // enumeration.
        return bone <= Head ? part.RelativeTo(RestPosition(bone)) : part;
    }

private:
    // Lofts a skin through elliptical rings. Girth scales the circle but not the heights, so a
    // stout character still fits the same skeleton: a half width of 0.212 becomes 0.248 at girth
    // 1.17. Each ring has `sides` points, so they pair up from one to the next. Matte stays
    // selected afterwards, which later calls that give a tint alone depend on.
    void Column(MeshBuilder& m, Color color, std::initializer_list<Section> sections, int sides,
                Ends ends = Ends::Capped) const {
        std::vector<Points> rings;
        for (const Section& s : sections) {
            Points& ring = rings.emplace_back();
            for (const Vec2& p : Circle(outfit.girth, sides))
                ring.emplace_back(p.x * s.halfWidth, s.y, s.z + p.y * s.halfDepth);
        }
        m.Use(Finish::Matte, color).Smooth(65.f).Loft(rings, ends).Smooth();
    }

    void Pelvis() {
        Column(part.main, outfit.trousers,
               {{0.85f, 0.12f, 0.07f},
                {0.9f, 0.18f, 0.125f, -0.01f},
                {0.98f, 0.175f, 0.125f, -0.008f},
                {1.07f, 0.145f, 0.1f}},
               8);
    }

    void Waist() {
        // The jacket starts at 1.01, below the top of the pelvis at 1.07, and is wider there, so
        // the trousers stay tucked in when the spine bends.
        Column(part.main, outfit.jacket,
               {{1.01f, 0.178f, 0.13f}, {1.13f, 0.166f, 0.122f}, {1.25f, 0.182f, 0.128f}, {1.3f, 0.14f, 0.09f}}, 8);
        Column(part.fine, outfit.accent, {{1.f, 0.183f, 0.135f}, {1.035f, 0.181f, 0.134f}}, 8);
    }

    void Torso() {
        // Both ends can stay open. The lower one is narrower than the waist around it, 0.15
        // against about 0.17, and the upper one has exactly the first section of the yoke.
        Column(part.main, outfit.jacket, {{1.16f, 0.15f, 0.105f}, {1.23f, 0.186f, 0.134f}, {1.37f, 0.212f, 0.142f}}, 8,
               Ends::Open);
        Column(part.main, outfit.yoke, {{1.37f, 0.212f, 0.142f}, {1.452f, 0.222f, 0.118f}, {1.51f, 0.09f, 0.075f}}, 8);
        MeshBuilder& m = part.fine;
        Column(m, outfit.accent, {{1.352f, 0.212f, 0.144f}, {1.376f, 0.215f, 0.145f}}, 8, Ends::Open);

        // The surface of the back, scaled as Column scales depth, so that things fixed to it
        // neither sink in nor float: -0.149 at girth 1.14. Its negative serves for the chest.
        const float back = -0.131f * outfit.girth;
        m.Tint(Alloy).Beam({0.f, 1.22f, -back - 0.006f}, {0.f, 1.37f, -back + 0.002f}, {0.012f, 0.006f});
        // The back carries one thing at most, and a backpack wins over armour. A scarf leaves it
        // bare for the tail that Collar draws; otherwise there are two chevrons.
        if (outfit.Has(Backpack)) {
            // The pack reaches 15 mm into the back, and its pocket 15 mm into the pack, so no gap
            // opens at the curved surface.
            part.main.Tint(outfit.accent).Box({0.f, 1.28f, back - 0.06f}, {0.25f, 0.32f, 0.15f}, 0.04f);
            m.Tint(outfit.accent.Shaded(0.7f)).Box({0.f, 1.22f, back - 0.14f}, {0.17f, 0.13f, 0.04f}, 0.015f);
        } else if (outfit.Has(Armour)) {
            m.Tint(outfit.accent).Ball({0.f, 1.35f, back + 0.01f}, {0.07f, 0.13f, 0.06f}, 8);
        } else if (!outfit.Has(Scarf)) {
            for (const float y : {1.255f, 1.3f})
                Chevron({0.f, y, back + 0.002f}, y < 1.3f ? outfit.yoke : outfit.accent);
        }
    }

    void Chevron(Vec3 centre, Color color) {
        // The placement lasts as long as this variable, so it must be named even though nothing
        // reads it.
        const auto placed = part.fine.At(centre);
        part.fine.Tint(color).Extrude(
            {{-0.07f, 0.035f}, {0.f, 0.f}, {0.07f, 0.035f}, {0.07f, 0.008f}, {0.f, -0.027f}, {-0.07f, 0.008f}}, 0.008f);
    }

    void Collar() {
        // The neck is bare under an open helmet and dark under the closed ones. Its open top, at
        // 1.6, ends inside the helmet, whose shell comes down to about 1.54.
        Column(part.main, outfit.headgear == Headgear::OpenFace ? outfit.skin : Ink,
               {{1.45f, 0.058f, 0.06f}, {1.6f, 0.054f, 0.056f, 0.005f}}, 6, Ends::Open);
        Column(part.fine, outfit.Has(Scarf) ? outfit.accent : outfit.jacket,
               {{1.46f, 0.095f, 0.095f}, {1.52f, 0.078f, 0.08f}}, 8);
        if (outfit.Has(Scarf)) part.fine.Beam({0.04f, 1.5f, -0.08f}, {0.09f, 1.3f, -0.19f}, {0.08f, 0.015f});
    }

    void UpperArm() {
        // The small section above the joint rounds off the shoulder. The accent band, from -0.065
        // to -0.1, covers the seam at -0.07 where the sleeve begins.
        Column(part.main, outfit.yoke, {{0.042f, 0.036f, 0.04f}, {0.f, 0.066f, 0.072f}, {-0.07f, 0.069f, 0.073f}}, 6);
        Column(part.main, outfit.sleeves, {{-0.07f, 0.067f, 0.071f}, {-0.31f, 0.053f, 0.056f}}, 6, Ends::Open);
        Column(part.fine, outfit.accent, {{-0.065f, 0.072f, 0.076f}, {-0.1f, 0.069f, 0.073f}}, 6, Ends::Open);
    }

    void Forearm() {
        // Begins 5 cm above the elbow, inside the upper arm, to fill the bend.
        Column(part.main, outfit.sleeves,
               {{0.05f, 0.025f, 0.025f}, {0.01f, 0.056f, 0.059f}, {-0.08f, 0.056f, 0.058f}, {-0.28f, 0.039f, 0.04f}},
               6);
        Column(part.fine, outfit.gloves, {{-0.225f, 0.052f, 0.053f}, {-0.3f, 0.041f, 0.041f}}, 6);
    }

    // `thumbSide` is 1 for the left hand and -1 for the right, and puts the thumb toward +x or -x.
    // Girth is not applied here or in Boot, so `fistCentre` and `soleArch` hold for every
    // character.
    void Fist(float thumbSide) {
        part.main.Use(Finish::Matte, outfit.gloves).Box({0.f, -0.03f, 0.f}, {0.066f, 0.07f, 0.044f});
        part.fine.Use(Finish::Matte, outfit.gloves).Box(fistCentre, {0.092f, 0.085f, 0.072f}, 0.02f);
        part.fine.Rod({thumbSide * 0.035f, -0.02f, -0.015f}, {thumbSide * 0.05f, -0.075f, -0.048f}, 0.017f, 5);
    }

    void Thigh() {
        Column(part.main, outfit.trousers,
               {{0.07f, 0.04f, 0.05f}, {0.f, 0.092f, 0.102f}, {-0.16f, 0.09f, 0.098f}, {-0.42f, 0.066f, 0.071f}}, 7);
    }

    void Shin() {
        Column(part.main, outfit.trousers,
               {{0.06f, 0.03f, 0.035f},
                {0.015f, 0.068f, 0.074f},
                {-0.12f, 0.064f, 0.072f, -0.006f},
                {-0.22f, 0.054f, 0.06f}},
               7);
        // The boot's shaft overlaps the trouser leg by 2 cm and is wider, so the leg appears to go
        // into it.
        Column(part.main, outfit.boots, {{-0.2f, 0.066f, 0.072f}, {-0.42f, 0.05f, 0.058f}}, 7);
        // Knee sliders do not depend on what the back carries. They move forward with girth to
        // stay on the surface of the shin, but keep their size.
        if (outfit.Has(Armour))
            part.fine.Use(Finish::Matte, outfit.accent)
                .Ball({0.f, -0.02f, 0.052f * outfit.girth}, {0.052f, 0.08f, 0.036f}, 6);
    }

    void Boot() {
        part.main.Use(Finish::Matte, outfit.boots)
            .Hull({{-0.068f, -0.065f, 0.02f, 0.042f},
                   {0.03f, -0.065f, 0.035f, 0.052f, 0.2f},
                   {0.12f, -0.065f, -0.005f, 0.054f, 0.2f},
                   {0.185f, -0.065f, -0.025f, 0.036f, 0.2f}},
                  4.f, 6);
        // An outline in x and z, raised from -0.08 to -0.058. Its underside is at the height of
        // `soleArch`, and its top reaches 7 mm into the boot.
        part.fine.Use(Finish::Matte, Ink)
            .Prism({{-0.044f, -0.072f},
                    {0.044f, -0.072f},
                    {0.055f, 0.12f},
                    {0.035f, 0.19f},
                    {-0.035f, 0.19f},
                    {-0.055f, 0.12f}},
                   -0.08f, -0.058f);
    }

    // Kept by reference, so the outfit must outlive the Tailor; the table of outfits does.
    const Outfit& outfit;
    Sketch part;
};

const std::vector<Model>& PartsByBone(std::string_view id) {
    // An empty vector means that the character has not been drawn yet. The array never changes
    // size, so the references handed out stay valid.
    static std::array<std::vector<Model>, ids.size()> built;
    const auto index = size_t(std::ranges::find(ids, id) - ids.begin());
    // Checked before the index is used, because an id that is not found gives `ids.size()`, one
    // past the last entry.
    if (index == ids.size()) throw std::invalid_argument(fmt::format("There is no character \"{}\"", id));
    if (built[index].empty()) {
        Tailor tailor(outfits[index]);
        // Pushing in enumeration order is what lets DressRider index the result by bone.
        for (const HumanBone bone : EnumValues<HumanBone>())
            built[index].push_back(tailor.Draw(bone).ToModel(fineDistance));
    }
    return built[index];
}

}  // namespace

std::span<const std::string_view> CharacterIds() {
    return ids;
}

void DressRider(Animator& skeleton, std::string_view characterId) {
    // An unknown id throws here, before anything has been hung on the skeleton.
    const std::vector<Model>& parts = PartsByBone(characterId);
    for (const HumanBone bone : EnumValues<HumanBone>()) parts[size_t(bone)].AddTo(skeleton.GetBone(bone)->object());
}

}  // namespace Content
