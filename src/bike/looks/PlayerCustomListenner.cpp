/*
 * Dresses a bike when an item of a look becomes current, or when another class hands it one. Awake
 * ties the handlers to their catalogues and to the bike's health. A paint, decal or texture then
 * goes into a named property of a material, smoke and underglow go to their particle system and
 * light, and a character is spawned at its spot. A null item leaves the bike as it is, and so does
 * a target that is not set. Wear takes a path of its own: SetRusty turns health into wear, and
 * ShowRust passes it through the curve to the materials.
 */
#include "bike/looks/PlayerCustomListenner.h"

#include "bike/physics/BikePhysics.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "core/records/ItemDatas.h"
#include "core/util/TransformExtend.h"
#include "data/catalogues/LookItems.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

namespace Game {
namespace {

// Clears the spot first, so that figures do not pile up; an empty model therefore leaves it bare.
void Seat(Transform& spot, const Template& model) {
    TransformExtend::ClearChild(spot);
    if (model) model.Instantiate(spot.position(), spot.rotation(), spot);
}

// `shownId` is the caller's own field, written only after the swap. The same item announced twice
// is spawned once.
void SeatUnlessShown(const Ref<Transform>& spot, std::string& shownId, const std::shared_ptr<CharacterData>& item) {
    if (!spot || !item || item->id == shownId) return;
    Seat(*spot, item->prefab());
    shownId = item->id;
}

}  // namespace

// The clamped curve value is worked out once and is the same for the whole list. Empty entries are
// skipped.
void Rusting::ShowRust(float wear) const {
    const float rust = RustAt(wear);
    for (const auto& material : rustyMaterials)
        if (material && material->HasProperty(colorRustyName)) material->SetFloat(colorRustyName, rust);
}

void PlayerCustomListenner::Awake() {
    using Self = PlayerCustomListenner;
    // A lambda, because the handler is overloaded and its bare name would not say which one is
    // meant; the type of `item` picks it. The main character needs the same.
    ItemDatas<PaintBase>::OnChanged.Subscribe(this, [this](auto item) { OnBodyColorChanged(item); });
    ItemDatas<DecalBase>::OnChanged.Subscribe(this, &Self::OnBodyDecalChanged);
    ItemDatas<CharacterData>::OnChanged.Subscribe(this, [this](auto item) { OnCharacterMainChanged(item); });
    ItemDatas<CharacterDataFriend>::OnChanged.Subscribe(this, &Self::OnCharacterFriendChanged);
    ItemDatas<LazangColor>::OnChanged.Subscribe(this, &Self::OnLazangColorChanged);
    ItemDatas<SmokeColor>::OnChanged.Subscribe(this, &Self::OnSmokeColorChanged);
    ItemDatas<TireTexture>::OnChanged.Subscribe(this, &Self::OnTireTextureChanged);
    ItemDatas<UnderglowColor>::OnChanged.Subscribe(this, &Self::OnUnderglowChanged);
    if (const auto stats = GetComponent<VehicleStatsComponent>())
        stats->OnHpChanged.Subscribe(this, &Self::OnHpChanged);
    projectorShadow = GetComponentInChildren<BlobShadow>();
}

void PlayerCustomListenner::OnBodyColorChanged(const std::shared_ptr<PaintBase>& item) {
    if (item && IsCustomBodyColor()) bodyMaterial->SetColor(bodyColorParam, item->color);
}

void PlayerCustomListenner::OnBodyColorChanged(std::string_view colorText) {
    // Puts back the '#' that the callers leave out: "ff8000" is parsed as "#ff8000".
    const std::optional<Color> color = Color::Parse(fmt::format("#{}", colorText));
    if (color && IsCustomBodyColor()) bodyMaterial->SetColor(bodyColorParam, *color);
}

void PlayerCustomListenner::OnBodyDecalChanged(const std::shared_ptr<DecalBase>& item) {
    if (item && IsCustomBodyDecal()) bodyMaterial->SetTexture(bodyDecalParam, item->texture());
}

void PlayerCustomListenner::OnLazangColorChanged(const std::shared_ptr<PaintBase>& item) {
    if (item && IsCustomLazangColor()) lazangMaterial->SetColor(lazangColorParam, item->color);
}

void PlayerCustomListenner::OnTireTextureChanged(const std::shared_ptr<DecalBase>& item) {
    if (!item || !IsCustomtireTexture()) return;
    // A tyre item without a texture keeps the old one, whereas a decal's texture is passed on
    // untested.
    if (const auto texture = item->texture()) tireMaterial->SetTexture(tireTextureParam, texture);
}

void PlayerCustomListenner::OnSmokeColorChanged(const std::shared_ptr<PaintBase>& item) {
    if (!item) return;
    currentCustomSmokeParticle = item->color;
    // Looked up on a change and then kept, so a system set by hand wins over the bike's own.
    if (const auto bike = GetComponent<BikePhysics>(); bike && !smokeParticleSystem)
        smokeParticleSystem = bike->tireSmokeRear_ps;
    if (!smokeParticleSystem) return;

    smokeParticleSystem->startColor = item->color;
    auto& keys = smokeParticleSystem->colorOverLifetime.keys;
    // Only the colour of the first key changes. It keeps its alpha, so the smoke starts as dense
    // as before.
    if (!keys.empty()) keys.front().color = item->color.WithAlpha(keys.front().color.a);
}

void PlayerCustomListenner::OnUnderglowChanged(const std::shared_ptr<PaintBase>& item) {
    if (!item) return;
    if (UnderglowLight) UnderglowLight->color = item->color;
    // Light and shadow have separate tests: alpha 0 puts the light out, but only the item with
    // `emptyID` brings the shadow back.
    UnderglowEnable(item->color.a != 0.f);
    ProjectorShadowEnable(item->id == emptyID);
}

void PlayerCustomListenner::OnCharacterMainChanged(const std::shared_ptr<CharacterData>& item) {
    SeatUnlessShown(mainCharacterSpot, currentID, item);
}

void PlayerCustomListenner::OnCharacterMainChanged(const Template& model) {
    Seat(*mainCharacterSpot, model);
}

void PlayerCustomListenner::OnCharacterFriendChanged(const std::shared_ptr<CharacterData>& item) {
    SeatUnlessShown(friendCharacterSpot, currentFriendID, item);
}

void PlayerCustomListenner::ProjectorShadowEnable(bool on) {
    if (projectorShadow) projectorShadow->setEnabled(on);
}

void PlayerCustomListenner::UnderglowEnable(bool on) {
    if (UnderglowLight) UnderglowLight->object().SetActive(on);
}

void PlayerCustomListenner::ClearCharacters() {
    for (const Ref<Transform>& spot : {mainCharacterSpot, friendCharacterSpot})
        if (spot) TransformExtend::ClearChild(*spot);
}

void PlayerCustomListenner::SetRusty(float value, bool force) {
    // With 0.25 of the health left the wear is 0.75. The unforced test compares the curve's result
    // for that wear, not the wear itself, with `rustyValue`.
    if (force || RustAt(1.f - value) != rustyValue) ShowRust(1.f - value);
}

}  // namespace Game
