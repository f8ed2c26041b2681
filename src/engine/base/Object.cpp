/*
 * Gives each object a slot and a generation number, and raises the generation on retirement so
 * that handles from a slot's earlier use differ from later ones.
 */
#include "engine/base/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

/// Serves handles that are tested before the first object exists.
uint32_t noSlots[1] = {1};

struct Slots {
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> vacant;
};

Slots& slots() {
    // Never destroyed, so static objects can still retire at exit.
    static auto& all = *new Slots;
    return all;
}

}  // namespace

uint32_t* Detail::generations = noSlots;

void Detail::ThrowEmptyRef(const std::type_info& pointerType) {
    char* demangled = abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : pointerType.name();
    std::free(demangled);
    // Removes the `*` that ends a pointer type's name.
    name.pop_back();
    throw std::logic_error("An empty " + name + " was used");
}

Object::Object() {
    Slots& all = slots();
    if (all.vacant.empty()) {
        all.vacant.push_back(uint32_t(all.generations.size()));
        all.generations.push_back(1);
        // Growth may move the vector's storage, so the shared pointer must be refreshed.
        Detail::generations = all.generations.data();
    }
    identity = {all.vacant.back(), all.generations[all.vacant.back()]};
    all.vacant.pop_back();
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // The destructor may follow an explicit call; vacating the slot twice would hand it to two
    // objects.
    if (!identity.alive()) return;
    ++slots().generations[identity.slot];
    slots().vacant.push_back(identity.slot);
}

Owner Owner::Process() {
    static auto& process = *new Object;
    return process;
}

}  // namespace Engine
