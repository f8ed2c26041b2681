/*
 * Keeps the enabled environments in a list and hands out the atmosphere of the newest, or the
 * defaults when the list is empty.
 */
#include "engine/render/Environment.h"

#include "engine/scene/ComponentList.h"

namespace Engine {
namespace {

ComponentList<Environment>& EnabledEnvironments() {
    // Never destroyed, so components may still leave it while statics are torn down.
    static auto& environments = *new ComponentList<Environment>;
    return environments;
}

}  // namespace

Atmosphere Atmosphere::Studio() {
    return {.toSun = {0.45f, 0.72f, 0.52f},
            .sunColor = Color::Hex(0xFFF6E8),
            .sunIntensity = 0.72f,
            .skyLight = Color::Hex(0xB0B5C0),
            .groundLight = Color::Hex(0x8C8A8C),
            .zenithColor = Color::Hex(0x9AA6BA),
            .horizonColor = Color::Hex(0xD8DCE4),
            .sunGlowColor = Color::Hex(0xF4EEE6),
            .hasSky = false,
            .hazeStart = 1000.f,
            .hazeEnd = 4000.f};
}

// The reference points into the component itself, so it must not be kept beyond that component's
// life.
const Atmosphere& Environment::current() {
    static const Atmosphere defaults;
    const Ref<Environment> newest = EnabledEnvironments().newest();
    return newest ? newest->atmosphere : defaults;
}

void Environment::OnEnable() {
    EnabledEnvironments().Add(*this);
}

void Environment::OnDisable() {
    EnabledEnvironments().Remove(*this);
}

}  // namespace Engine
