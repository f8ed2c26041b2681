#pragma once

#include "engine/base/Bitmap.h"
#include "engine/render/Environment.h"
#include "engine/render/Texture.h"

namespace Engine {

class Camera;
class Mesh;

/// What a quality level pays for.
struct QualityProfile {
    float viewScale = 1.f;       ///< multiplies every draw distance
    float hazeScale = 1.f;       ///< multiplies the distances of the haze
    int shadowMapSize = 0;       ///< texels a side; 0 for no sun shadows
    int edgeSamples = 0;         ///< samples a pixel; 0 for no smoothing
    float lampDistance = 0;      ///< metres from the camera within which lamps shine
    bool fineTextures = false;   ///< blends between mipmaps, and shows those that are mere grain
    bool cullsTiles = false;     ///< spends draw calls to save triangles; only without sun shadows
    bool softParticles = false;  ///< fades smoke into the ground behind it, at the cost of a copy of the depth
};

/// The work of one picture.
struct DrawStatistics {
    int drawCalls = 0;  ///< of the scene, with its shadow maps
    int triangles = 0;  ///< likewise
    int overlayDrawCalls = 0;
};

/// How to photograph an object by itself.
struct SnapshotSettings {
    int width = 256;
    int height = 256;
    Vec3 eye{2.f, 1.f, 2.f};  ///< in the object's space
    Vec3 target;
    float fieldOfView = 30.f;  ///< vertical, degrees
    int oversampling = 3;      ///< pixels drawn a side for each pixel given, for smooth edges
    Atmosphere atmosphere = Atmosphere::Studio();
};

/// Pictures of the scene. Nothing here needs a graphics device until a picture is asked for; then, if no window is
/// open, a hidden one is, and `InputError` is thrown where that cannot be done.
namespace Graphics {

inline constexpr int QualityLevels = 4;

/// 0 low, 1 medium, 2 high, 3 ultra. Starts at high.
int qualityLevel();
/// Clamped.
void setQualityLevel(int level);
const QualityProfile& quality();

/// Draws the main camera's view and the overlay into the window, at `App::screenSize`.
void DrawFrame();
/// The same picture in main memory.
Bitmap Capture();
/// One camera's view without the overlay, at any size.
Bitmap Capture(const Camera& camera, int width, int height);
/// The meshes at and below `object`, which may be inactive, on a transparent ground and with smooth edges.
Bitmap Snapshot(SceneObject& object, const SnapshotSettings& settings);

/// Has the texture painted, or the mesh made, and sent to the device at the end of a later frame that is drawn or
/// captured, not the one in which it is asked for, in order and a few a frame: so the frame which first shows it is not
/// held up. Until a frame has been drawn it takes nothing and says so; by its turn, what has gone is passed over.
bool Prepare(const std::shared_ptr<const Texture>& texture);
bool Prepare(const std::shared_ptr<const Mesh>& mesh);
/// Draws what `camera` would see of the meshes at and below `roots`, awake or asleep, small and out of sight, in the
/// light of the first `Environment` on a root, in turn with what is prepared: so a device that compiles its work when
/// it is first asked for has most of what their first picture needs before it is wanted.
bool Rehearse(Ref<Camera> camera, std::vector<Ref<SceneObject>> roots);

/// Of the last frame drawn or captured.
const DrawStatistics& statistics();
/// Returns when the device has finished all it was given.
void WaitUntilDrawn();
/// Whether the processor stands in for a graphics card.
bool isSoftwareDevice();

}  // namespace Graphics

}  // namespace Engine
