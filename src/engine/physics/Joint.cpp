/*
 * Passes a joint's enabling and disabling on to its Link; Refresh does both in turn, and only on
 * an active joint.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/simulation/Link.h"

namespace Engine {

Joint::Joint() : link(std::make_unique<Simulation::Link>(*this)) {}

Joint::~Joint() = default;

void Joint::Refresh() {
    if (!activeAndEnabled()) return;
    link->Disable();
    link->Enable();
}

void Joint::OnEnable() {
    link->Enable();
}

void Joint::OnDisable() {
    link->Disable();
}

}  // namespace Engine
