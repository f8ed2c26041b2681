/*
 * Builds the mesh of one run of track by joining neighbouring sections with quads. HalfProfile
 * describes the right half of the cross-section, AddStretch sweeps it from one section to the next
 * on both sides, and AddDeck adds arrows and closes the two ends. A stretch takes its rails and
 * kicker look from the section where it ends.
 */
#include "content/levels/course/Deck.h"

namespace Content {
namespace {

constexpr float RailHeight = 1.1f;  ///< metres; a leaning bike still meets it
constexpr float RailWidth = 0.3f;   ///< metres
constexpr size_t ArrowSpacing = 8;  ///< sections

/// A corner of the right half of the cross-section, with the look of the face that leads up to it.
struct Corner {
    Vec2 place;
    Color color;
    Finish finish = Finish::Matte;
    bool isSolid = false;
};

/// Clockwise from the centre line. `stretch` gives the look, and `odd` alternates the stripes.
std::vector<Corner> HalfProfile(float width, const DeckSection& stretch, bool odd, const DeckColors& colors) {
    // The painted kerb is 0.8 m wide from a 10 m deck up and narrower below that: 0.64 m at 8 m.
    // It is level with the road.
    const float edge = width / 2.f, kerb = std::min(0.8f, width * 0.08f);
    const Color road = (stretch.isKicker ? colors.accent : colors.surface).Shaded(odd ? 1.f : 0.93f);
    // The first corner is only a starting point, so its look goes unused. The next one makes half
    // of a 24 cm centre line, white on every other stretch and therefore dashed.
    std::vector<Corner> corners = {
        {{0.f, 0.f}, road},
        {{0.12f, 0.f}, odd && !stretch.isKicker ? Palette::White : road, Finish::Matte, true},
        {{edge - kerb, 0.f}, road, Finish::Matte, true},
        {{edge, 0.f}, odd ? Palette::White : colors.accent, Finish::Matte, true},
    };
    if (stretch.hasRails) {
        corners.push_back(
            {{edge, RailHeight - 0.2f}, odd ? colors.accent : colors.accent.Shaded(0.8f), Finish::Matte, true});
        corners.push_back({{edge, RailHeight}, colors.light, Finish::Glow, true});
        corners.push_back({{edge + RailWidth, RailHeight}, colors.light, Finish::Glow, true});
    }
    // Starts from the last corner's x, so the side drops from the rail's outer edge where there is
    // a rail and from the deck's edge otherwise. The faces after it, on the underside, are not
    // solid.
    corners.push_back({{corners.back().place.x, -0.5f}, odd ? Palette::White : colors.accent, Finish::Matte, true});
    corners.push_back({{edge * 0.5f, -DeckDepth}, Palette::Slate.Shaded(odd ? 1.f : 0.85f)});
    corners.push_back({{0.f, -DeckDepth}, Palette::Gunmetal});
    return corners;
}

void AddStretch(MeshBuilder& shown, MeshBuilder& solid, const DeckSection& from, const DeckSection& to, bool odd,
                const DeckColors& colors) {
    // Both profiles take their flags from `to`, which gives them equally many corners to pair up;
    // only the widths differ, so a tapering deck joins without a step.
    const std::vector<Corner> back = HalfProfile(from.width, to, odd, colors);
    const std::vector<Corner> front = HalfProfile(to.width, to, odd, colors);
    for (const float side : {-1.f, 1.f}) {
        const auto at = [side](const DeckSection& section, const Corner& corner) {
            return section.At(side * corner.place.x, corner.place.y);
        };
        for (size_t i = 1; i < back.size(); ++i) {
            // Mirroring reverses the order of the corners, so left and right swap on the left half
            // to keep its faces turned outward.
            const size_t left = side > 0.f ? i - 1 : i, right = side > 0.f ? i : i - 1;
            const Vec3 a = at(from, back[left]), b = at(to, front[left]);
            const Vec3 c = at(to, front[right]), d = at(from, back[right]);
            shown.Use(back[i].finish, back[i].color).Quad(a, b, c, d);
            if (back[i].isSolid) solid.Quad(a, b, c, d);
        }
    }
}

/// Closes the girder with a hazard-yellow face; `way` is 1 at the far end of a run and -1 at the near one.
void AddEnd(MeshBuilder& shown, MeshBuilder& solid, const DeckSection& section, float way) {
    const float edge = section.width / 2.f;
    const Points face = {section.At(-edge),
                         section.At(edge),
                         section.At(edge, -0.5f),
                         section.At(edge * 0.5f, -DeckDepth),
                         section.At(-edge * 0.5f, -DeckDepth),
                         section.At(-edge, -0.5f)};
    const Vec3 outward = section.rotation * Axis::Forward * way;
    shown.Use(Finish::Glow, Palette::Yellow).Polygon(face, outward);
    solid.Polygon(face, outward);
}

void AddArrow(MeshBuilder& shown, const DeckSection& from, const DeckSection& to, Color color) {
    // Holds the arrow just above the road, so that the two surfaces do not flicker through each
    // other.
    constexpr float lift = 0.03f;
    const float reach = std::min(2.6f, from.width * 0.3f);
    // Blending between the two sections keeps the arrow on the deck where it bends or tapers.
    const auto at = [&](float across, float along) { return Lerp(from.At(across, lift), to.At(across, lift), along); };
    shown.Use(Finish::Glow, color);
    shown.Quad(at(-reach, 0.f), at(-reach, 0.4f), at(0.f, 1.f), at(0.f, 0.6f));
    shown.Quad(at(0.f, 0.6f), at(0.f, 1.f), at(reach, 0.4f), at(reach, 0.f));
}

}  // namespace

// The run must not be empty, as both ends are closed from its first and last sections. Kicker
// stretches each get a white arrow; elsewhere every eighth stretch gets one.
void AddDeck(MeshBuilder& shown, MeshBuilder& solid, std::span<const DeckSection> run, const DeckColors& colors) {
    for (size_t i = 1; i < run.size(); ++i) {
        AddStretch(shown, solid, run[i - 1], run[i], i % 2 == 1, colors);
        if (run[i].isKicker) {
            AddArrow(shown, run[i - 1], run[i], Palette::White);
        } else if (i % ArrowSpacing == 0) {
            AddArrow(shown, run[i - 1], run[i], colors.light);
        }
    }
    AddEnd(shown, solid, run.front(), -1.f);
    AddEnd(shown, solid, run.back(), 1.f);
}

}  // namespace Content
