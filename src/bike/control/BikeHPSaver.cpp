#include "bike/control/BikeHPSaver.h"

#include "bike/control/BikeControlConnecter.h"
#include "core/save/FileData.h"

namespace Game {

void BikeHPSaver::Save(const BikeControlConnecter& controller) {
    id = controller.vehicleStats->id;
    if (id.empty()) return Log::Info("Save Failed: ID NULL");
    hp = controller.vehicleStats->hp();
    FileData::Save(id, *this);
}

void BikeHPSaver::Load(BikeControlConnecter& controller) {
    VehicleStatsComponent& stats = *controller.vehicleStats;
    id = stats.id;
    if (id.empty()) return Log::Info("Load Failed: ID NULL");
    hp = stats.maxHP;
    if (const auto saved = FileData::Load<BikeHPSaver>(id)) {
        // A health beyond the bike's range, infinite ones included, would be a wreck that is never repaired or a bike
        // that never wrecks: it is taken as the nearer end. One that is not a number says nothing, and leaves full
        // health.
        if (!std::isnan(saved->hp)) hp = std::clamp(saved->hp, 0.f, stats.maxHP);
        frontWheelBroken = saved->frontWheelBroken;
        rearWheelBroken = saved->rearWheelBroken;
    }
    stats.setHp(hp);
}

void BikeHPSaver::Delete() const {
    FileData::Delete(id);
}

void BikeHPSaver::Describe(Nrbf::Fields& fields) {
    fields("id", id);
    fields("hp", hp);
    fields("frontWheelBroken", frontWheelBroken);
    fields("rearWheelBroken", rearWheelBroken);
}

}  // namespace Game
