/*
 * Describes a bike's looks in one line, working back from what its materials, light and seats hold
 * to the ids in the catalogues. The `IdOf` overloads look up a colour or a texture, and `SeatedAt`
 * names whoever sits at a spot.
 */
#include "playtest/WornLooks.h"

#include "bike/looks/PlayerCustomListenner.h"
#include "data/DataManager.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace Playtest {

using namespace Game;

namespace {

std::string IdOf(const std::shared_ptr<ItemData>& look) {
    return look ? look->id : "?";
}

std::string IdOf(const auto& catalogue, Color color) {
    return IdOf(FirstOf(catalogue->list, [&](const PaintBase& look) { return look.color == color; }));
}

std::string IdOf(const auto& catalogue, const std::shared_ptr<Texture>& texture) {
    // Compares the pointers, not the pictures: an equal picture in a second texture object would
    // not be found and gives "?".
    return IdOf(FirstOf(catalogue->list, [&](const DecalBase& look) { return look.texture() == texture; }));
}

std::string SeatedAt(const Transform& spot) {
    return spot.childCount() > 0 ? spot.child(0).object().name : "none";
}

}  // namespace

std::string WornLooks(const SceneObject& bike) {
    const PlayerCustomListenner& worn = *bike.GetComponent<PlayerCustomListenner>();
    // The order of the eight parts is fixed. With a body colour that is not in its catalogue and
    // nobody on the passenger's spot, the line starts with "?" and ends with "none".
    return fmt::format("{} {} {} {} {} {} {} {}",
                       IdOf(DataManager::BodyColorDatas, worn.bodyMaterial->GetColor(worn.bodyColorParam)),
                       IdOf(DataManager::BodyDecalDatas, worn.bodyMaterial->GetTexture(worn.bodyDecalParam)),
                       IdOf(DataManager::LazangColorDatas, worn.lazangMaterial->GetColor(worn.lazangColorParam)),
                       IdOf(DataManager::TireTextureDatas, worn.tireMaterial->GetTexture(worn.tireTextureParam)),
                       IdOf(DataManager::UnderglowDatas, worn.UnderglowLight->color),
                       IdOf(DataManager::SmokeColorDatas, worn.currentCustomSmokeParticle),
                       SeatedAt(*worn.mainCharacterSpot), SeatedAt(*worn.friendCharacterSpot));
}

}  // namespace Playtest
