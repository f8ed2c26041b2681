/*
 * Spawns a bike and brings it to a playable state in a fixed order: camera, looks, Init, then two
 * frames to settle. The members are references into the spawned bike and its controller, so the
 * struct owns none of them and must not be used after the bike is destroyed.
 */
#pragma once

#include "bike/camera/CameraController.h"
#include "bike/control/BikeControlConnecter.h"
#include "bike/crash/RagdollActivator.h"
#include "bike/looks/PlayerCustomListenner.h"
#include "content/scenes/MainCamera.h"
#include "data/DataManager.h"
#include "engine/render/Camera.h"
#include "support/Yard.h"

namespace Testing {

/// A bike in the yard as the player has it: in its looks, with its rider, and followed by the main camera.
struct DressedBike {
    // Keep this order: members are initialised as declared, physics finds the controller, and the
    // controller leads to the camera, the crash and the looks.
    BikePhysics& physics;
    BikeControlConnecter& controller = *physics.GetComponent<BikeControlConnecter>();
    BikeInputConnect& input = *physics.inputConnect;
    CameraController& camera = *controller.cameraController;
    RagdollActivator& crash = *controller.ragdollActivator;
    PlayerCustomListenner& looks = *controller.customListenner;

    explicit DressedBike(std::string_view id = "sparrow", std::string_view place = "Straight")
        : physics(SpawnBike(id, place)) {
        if (!Camera::main()) AddMainCamera(Scenes::active(), {}, {}).SetActive(true);
        // The chosen options go onto the bike before Init runs.
        FindById(DataManager::VehicleDatas->list, id)->SetOptionsChanged(physics.object());
        crash.setRagdollCamera = true;
        controller.Init(true);
        controller.ActiveCamera(true);
        RunFrames(2);
    }

    void SeatPassenger(std::string_view id = "pip") {
        looks.OnCharacterFriendChanged(FindById(DataManager::CharacterFriendDatas->list, id));
    }
};

}  // namespace Testing
