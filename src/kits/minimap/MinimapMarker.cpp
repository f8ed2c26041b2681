/*
 * Keeps the list of enabled markers, in the order they were enabled.
 */
#include "kits/minimap/MinimapMarker.h"

namespace Game {
namespace {

std::vector<Engine::Ref<MinimapMarker>>& LiveMarkers() {
    // Never freed, so a marker disabled during program exit still finds the list.
    static auto& markers = *new std::vector<Engine::Ref<MinimapMarker>>;
    return markers;
}

}  // namespace

const std::vector<Engine::Ref<MinimapMarker>>& MinimapMarker::all() {
    return LiveMarkers();
}

void MinimapMarker::OnEnable() {
    LiveMarkers().push_back(this);
}

void MinimapMarker::OnDisable() {
    std::erase(LiveMarkers(), Engine::Ref(this));
}

}  // namespace Game
