/*
 * Checks where a CameraBrain's transform, which is the view, ends up as virtual cameras come and
 * go or are blocked. The tests spawn a brain, add cameras and boxes, let frames run and read that
 * transform. Boxes are placed so that the expected position follows from their near faces.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/physics/Collider.h"
#include "support/Fixture.h"

namespace Testing {
namespace {

VirtualCamera& SpawnCameraAt(Vec3 position) {
    return Spawn<VirtualCamera>([&](VirtualCamera& camera) { camera.transform().setPosition(position); });
}

BoxCollider& SpawnBox(Vec3 centre, Vec3 size) {
    return Spawn<BoxCollider>([&](BoxCollider& box) {
        box.center = centre;
        box.size = size;
    });
}

/// An orbit round `target` that walls stop, and that is otherwise quick to follow.
void SpawnOrbit(Transform& target) {
    Spawn<FreeLookCamera>([&](FreeLookCamera& camera) {
        camera.follow = target;
        camera.obstacleLayers = 1;
        camera.damping = {.position = Vec3{1.f}, .maxLag = 500.f};
    });
}

TEST(VirtualCamera, TheBrainBlendsToTheNewestAndAnInterruptedBlendDoesNotJump) {
    const Transform& view = Spawn<CameraBrain>().transform();
    SpawnCameraAt({});
    RunFrames();
    VirtualCamera& second = SpawnCameraAt({10.f, 0.f, 0.f});
    // Half a second brings the view halfway from 0 to 10, so a blend takes about a second.
    RunFor(0.5f);
    EXPECT_NEAR(view.position().x, 5.f, 0.3f);

    // Dropped in mid-blend, the camera must leave the view near 5 to start back from there, not
    // from 10.
    second.object().SetActive(false);
    RunFrames();
    EXPECT_NEAR(view.position().x, 5.f, 0.6f);
    RunFor(1.1f);
    EXPECT_NEAR(view.position().x, 0.f, 0.001f);
}

TEST(VirtualCamera, AnOrbitStaysInFrontOfAWallAndKeepsUpWithATeleport) {
    const Transform& view = Spawn<CameraBrain>().transform();
    Transform& target = Spawn<Component>().transform();
    // The box spans z -3 to -2, so the view stops about 0.2 m short of its near face.
    SpawnBox({0.f, 0.f, -2.5f}, {10.f, 10.f, 1.f});
    SpawnOrbit(target);
    RunFrames(2);
    EXPECT_NEAR(view.position().z, -1.8f, 0.1f);

    // The box is only 10 m wide, so at x 300 nothing blocks the orbit and it eases back to its
    // full 4 m.
    target.setPosition({300.f, 0.f, 0.f});
    RunFrames();
    EXPECT_NEAR(view.position().x, 300.f, 0.01f);
    RunFor(3.f);
    EXPECT_NEAR(view.position().z, -4.f, 0.01f);
}

TEST(VirtualCamera, PushedRightUpToItsTargetItRisesAndLooksDownUnderACeiling) {
    const Transform& view = Spawn<CameraBrain>().transform();
    Transform& target = Spawn<Component>().transform();
    // The near face is at z -1.2, which leaves the view 1 m behind the target.
    SpawnBox({0.f, 0.f, -1.7f}, {10.f, 10.f, 1.f});
    // Its underside is at y 1.2, so the same 0.2 m of clearance holds the view at 1.
    BoxCollider& ceiling = SpawnBox({0.f, 1.7f, 0.f}, {10.f, 1.f, 10.f});
    ceiling.object().SetActive(false);
    SpawnOrbit(target);
    RunFrames(2);
    // Held at a quarter of its way back, it would sit 0.4 m up and 1 m behind the target, looking at the back of it.
    EXPECT_NEAR(view.position().z, -1.f, 0.01f);
    EXPECT_GT(view.position().y, 1.5f);
    EXPECT_GT(Dot(view.forward(), Axis::Down), 0.7f);

    ceiling.object().SetActive(true);
    RunFrames(2);
    EXPECT_NEAR(view.position().y, 1.f, 0.05f) << "it stops short of the ceiling";
}

}  // namespace
}  // namespace Testing
