#pragma once

#include "content/levels/LevelKit.h"
#include "content/levels/course/Deck.h"

namespace Content {

/// A kicker, a gap, and the top of what follows it.
struct Jump {
    float kick = 12.f;     ///< degrees at the lip
    float gap = 30.f;      ///< metres
    float rise = 0.f;      ///< metres from the lip up to the landing
    float landing = -6.f;  ///< degrees of the landing's slope
    float radius = 85.f;   ///< metres; a tighter kicker bottoms a fast bike out
    float spread = 1.25f;  ///< the landing's width over the kicker's; a rider who took off askew still comes down on it
};

/// What a course seems to rest on.
enum class Supports { Balloons, Piles, Trestles };

/// Lays a raised track the way a pen draws a line: each call goes on from where the last one ended. Lengths are
/// metres; angles are degrees, to the right and upward. Calls chain, and `Build` ends them.
class Course {
public:
    using Placer = std::function<void(SceneObject& parent, const DeckSection& here)>;

    Course(SceneObject& parent, Vec3 start, float startHeading, float width, DeckColors deckColors);

    // The track
    Course& Straight(float length);
    Course& Turn(float degrees, float radius);
    /// Curves up or down to a slope of `degrees`.
    Course& Slope(float degrees, float radius);
    Course& Taper(float width, float length);
    Course& Rails(bool on);
    Course& Kicker(float degrees, float radius);
    Course& Leap(const Jump& jump);

    // What stands on it
    /// Makes the parent a level that starts here.
    Course& Start(GameMode mode);
    Course& Checkpoint();
    /// With a run-out and a wall behind it.
    Course& Finish(float runOut = 70.f);
    Course& Nitro();
    /// A short straight with a row of cash along it.
    Course& Cash();
    Course& Put(const Placer& place);

    // The line that a good rider takes, kept as the children of "Route"
    /// Metres right of the middle from here on.
    Course& Lane(float across);
    Course& Limit(int kmh);

    const DeckSection& here() const { return pen; }
    /// Unless it stands on trestles, on the city's ground, a course also gets zones that catch a fall.
    void Build(Supports supports);

private:
    void Advance(float length, float turn, float climb, float widen);
    void Aim(float newHeading, float newSlope);
    void MarkRoute();
    void AddWall();
    void AddOutriggers();
    void AddFallZones();

    SceneObject& root;
    DeckColors colors;
    DeckSection pen;
    float heading = 0.f;
    float slope = 0.f;
    std::vector<std::vector<DeckSection>> runs;  ///< a gap lies between two of them
    MeshBuilder shown, solid;

    Ref<SceneObject> route;
    float lane = 0.f;
    Ref<CheckPoint> lastCheckpoint;
};

}  // namespace Content
