/*
 * Gets a bike running without a play run and times its acceleration. Start prepares the bike, its
 * stats, its riders and an empty mission controller; two seconds later the bike is set running and
 * both clocks start. From then on LateUpdate refreshes the read-outs, may hold the throttle, and
 * checks the two speed marks.
 */
#include "gameplay/development/TestGP.h"

#include "bike/control/IVehicleInputListenner.h"
#include "bike/input/PlayerInputController.h"
#include "bike/input/PlayerMobileControlInput.h"
#include "bike/physics/BikePhysics.h"
#include "bike/rider/BikerAnimationTargets.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "core/util/TransformExtend.h"
#include "engine/host/App.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/MissionController.h"
#include "gameplay/run/Player.h"

namespace Game {

void TestGPUI::UpdateUI(Ref<ICharacterController> controller) {
    if (!controller) return;
    const VehicleStatsComponent& stats = *controller->vehicleStats;
    textRPM->setText(fmt::format("RPM: {}/{}", int(stats.engineRPM), ToText(stats.engineMaxRPM)));
    textGear->setText("Gear: " + ToText(stats.gear));
    Speed->setText("Speed: " + FormatNumber(stats.speed, "0.00"));
}

void TestGP::Start() {
    App::targetFrameRate = 30;
    currentBike->SetActive(true);
    if (input) input->ChooseLayout(MobileController::TouchScreen);
    controller = currentBike->GetComponent<ICharacterController>();
    controller->vehicleStats->setHp(10000.f);
    controller->vehicleStats->maxHP = 100.f;
    SeatRiders();
    // The controller must have been fetched from the bike by now, as the player and the later
    // steps all work through it.
    player->RegisterPlayer(controller);
    controller->missionController = std::make_shared<MissionController>();
    controller->vehicleStats->setBoostAmount(10);
    // Turns metres per second into km/h, the unit LogTimes compares in: 50 becomes 180.
    maxSpeed = currentBike->GetComponent<BikePhysics>()->bikeSettings.maxSpeed * 3.6f;
    PlayerInputController::Enable(true);
    Invoke("Go", 2.f, [this] {
        controller->setState(CharacterState::Running);
        // The clocks start together with the running state, so the two seconds of waiting are not
        // counted.
        lastTime = lastTime100 = Time::realNow();
    });
}

void TestGP::SeatRiders() {
    const auto slots = currentBike->GetComponentsInChildren<BikerAnimationTargets>();
    // Empties the named spot before putting the model there. Without a template nothing is
    // touched, so a bike with a single slot is fine as long as no friend is set; with one, `at`
    // would throw.
    const auto seat = [&](const Template& model, size_t slot, std::string_view spotName) {
        if (model) model.Instantiate(TransformExtend::ClearChild(*slots.at(slot)->transform().Find(spotName)));
    };
    seat(riderTemplate, 0, "Character");
    seat(friendTemplate, 1, "Character Friend");
}

void TestGP::LateUpdate() {
    if (testGUI) testGUI->UpdateUI(controller);
    if (autoInput) controller->GetInputListenner().setForwardInput(autoAccelaration);
    LogTimes();
}

void TestGP::LogTimes() {
    const float speed = controller->vehicleStats->speed;
    // 99% counts as the top speed: for 180 km/h the time is logged from 178.2. The flag keeps it
    // to one log entry.
    if (!isCheck && speed >= 0.99f * maxSpeed) {
        isCheck = true;
        Log::Info("{} KMH in {}", ToText(maxSpeed), ToText(Time::realNow() - lastTime));
    }
    if (!isCheck100 && speed >= 100.f) {
        isCheck100 = true;
        Log::Info("100 KMH in {}", ToText(Time::realNow() - lastTime100));
    }
}

}  // namespace Game
