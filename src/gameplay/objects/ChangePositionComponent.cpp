/*
 * Picks a place from the remembered index and moves the object there. The memory is static and
 * keyed by indexKey, so components with the same key advance one shared index.
 */
#include "gameplay/objects/ChangePositionComponent.h"

namespace Game {

int ChangePositionComponent::GetIndex(int first) const {
    if (!savedindexs.contains(indexKey)) return first;
    return change == ChangeType::Random ? GetRandomIndex(first) : GetSequence(first);
}

int ChangePositionComponent::GetRandomIndex(int first) const {
    return IsValidLocation() ? Random.Range(0, int(localtions.size())) : first;
}

int ChangePositionComponent::GetSequence(int first) const {
    const auto saved = savedindexs.find(indexKey);
    if (saved == savedindexs.end()) return first;
    // With 3 places the saved index runs 0, 1, 2 and then (2 + 1) % 3 = 0. The check for places
    // also avoids a modulo by zero.
    return IsValidLocation() ? (saved->second + 1) % int(localtions.size()) : saved->second;
}

void ChangePositionComponent::DoSetPosition(int index) {
    if (!IsValidLocation()) return;
    // The clamped index is the one saved, so the next step starts from a place that exists.
    index = savedindexs[indexKey] = Clamp(index, 0, int(localtions.size()) - 1);
    transform().SetPose(localtions[index].position, localtions[index].rotation);
}

}  // namespace Game
