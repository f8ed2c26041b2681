#pragma once

#include "content/Prelude.h"

namespace Content {

/// The traffic system on the city's streets, and the cars parked along its side streets.
void BuildTraffic(Scene& scene);

/// Clears the kerbs along a line of parked cars while it is enabled, as streets are cleared for a race. They come back
/// when no enabled ban holds them any more.
class ParkingBan : public Component {
public:
    std::vector<Vec3> line;  ///< points a few metres apart
    float reach = 4.5f;      ///< metres from the line to the middle of a car that has to go

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Holds(const SceneObject& car) const;

    std::vector<Ref<SceneObject>> towed;
    /// A level is built before the last one goes, so two bans can hold the same car for a moment.
    static inline std::vector<Ref<ParkingBan>> enabled;
};

}  // namespace Content
