/*
 * Lists the enabled lights, oldest first: enabling a light appends it and disabling removes it.
 */
#include "engine/render/Light.h"

namespace Engine {
namespace {

std::vector<Light*>& Lights() {
    // Never freed, so lights disabled during exit still find it.
    static auto& lights = *new std::vector<Light*>;
    return lights;
}

}  // namespace

const std::vector<Light*>& Light::enabledLights() {
    return Lights();
}

void Light::OnEnable() {
    Lights().push_back(this);
}

void Light::OnDisable() {
    std::erase(Lights(), this);
}

}  // namespace Engine
