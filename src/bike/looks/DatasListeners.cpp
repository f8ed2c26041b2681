/*
 * Shows the chosen vehicle and its paint, glass and wheels in the scene. The vehicle listener
 * replaces the model and then, for an owner, hands the new model to the vehicle's data to have its
 * options applied. The listeners ignore null and the data they already show, so a repeated notice
 * costs nothing. The paint listener also flashes its materials white on an upgrade, and
 * `colorsAfterFlash` holds the colour each one has to return to.
 */
#include "bike/looks/DatasListeners.h"

#include "core/audio/SoundManager.h"
#include "data/DataManager.h"
#include "engine/render/MeshRenderer.h"

namespace Game {
namespace {

constexpr float FlashRiseTime = 0.25f;  ///< seconds
constexpr float FlashFallTime = 0.5f;   ///< seconds

}  // namespace

void PaintDatasListener::OnEnable() {
    VehicleBase::OnUpgradeChanged.Subscribe(this, [this](auto) { OnUpgradeChanged(); });
}

void PaintDatasListener::OnDisable() {
    VehicleBase::OnUpgradeChanged.Unsubscribe(this);
}

/// The materials outlive the model, and must not be left white.
void PaintDatasListener::OnDestroy() {
    for (const auto& material : materials) {
        if (!material || !colorsAfterFlash.contains(material->instanceId())) continue;
        // The tween is stopped before the colour is put back, or it could write over it.
        Tween::KillByTarget(*material);
        material->SetColor(colorName, colorsAfterFlash[material->instanceId()]);
    }
}

void PaintDatasListener::OnDataChanged(std::shared_ptr<PaintBase> data) {
    if (!data || data == painBase) return;
    if (painBase) SetRusty(0.f);
    painBase = data;
    currentColor = data->color;
    // A flash still rising to white looks its return colour up here afterwards, so it fades back
    // to the new paint and not the old.
    for (auto& [material, color] : colorsAfterFlash) color = currentColor;
    for (const auto& material : materials)
        if (material) material->SetColor(colorName, currentColor);
    Log::Info("Paint OnDataChanged: {}", data->name);
}

void PaintDatasListener::OnUpgradeChanged() {
    FlashColor();
    SoundManager::Play("sfx_upgrade");
}

void PaintDatasListener::FlashColor() {
    for (const auto& material : materials) {
        if (!material || !material->HasProperty(colorName)) continue;
        const ObjectId id = material->instanceId();
        // `try_emplace` leaves an existing entry alone. An upgrade in the middle of a flash would
        // otherwise record a half-white colour as the one to return to.
        colorsAfterFlash.try_emplace(id, material->GetColor(colorName));
        Tween::KillByTarget(*material, KillMode::Finish);
        FadeTo(*material, Colors::White, FlashRiseTime).OnComplete([this, material, id] {
            FadeTo(*material, colorsAfterFlash[id], FlashFallTime).OnComplete([this, id] {
                // An entry marks a flash in progress, and `OnDestroy` restores only materials that
                // have one.
                colorsAfterFlash.erase(id);
            });
        });
    }
}

Tween PaintDatasListener::FadeTo(Material& material, Color color, float duration) const {
    const auto get = [this, &material] { return material.GetColor(colorName); };
    const auto set = [this, &material](Color value) { material.SetColor(colorName, value); };
    return Tween::To<Color>(material, get, set, color, duration).SetOwner(this);
}

void GlassDatasListener::OnDataChanged(std::shared_ptr<GlassBase> data) {
    if (!data || data == glassBase) return;
    glassBase = data;
    for (const Ref<Renderer>& renderer : renderList)
        if (renderer && data->material) renderer->material = data->material;
    Log::Info("Glass OnDataChanged: {}", data->name);
}

void WheelDatasListener::OnDataChanged(std::shared_ptr<WheelBase> data) {
    if (!data || data == wheelBase) return;
    for (const Ref<SceneObject>& wheel : std::exchange(objectList, {})) Destroy(wheel);
    rustyMaterials.clear();
    wheelBase = data;
    // Data without a model leaves the bike with no wheels, as the old ones are already gone.
    if (const Template model = data->prefab())
        for (const Ref<Transform>& place : wheelPosList)
            if (place) SpawnWheel(model, *place);
    // The material list has just been rebuilt, so the rust level is applied again for the new
    // wheels.
    SetRusty(rustyValue);
    Log::Info("Wheel OnDataChanged: {}", data->name);
}

void WheelDatasListener::SpawnWheel(const Template& model, Transform& place) {
    SceneObject& wheel = model.Instantiate(place);
    objectList.push_back(wheel);
    const auto renderer = wheel.GetComponentInChildren<MeshRenderer>();
    // Wheels that share a material list it once.
    if (renderer && std::ranges::count(rustyMaterials, renderer->material) == 0)
        rustyMaterials.push_back(renderer->material);
    if (const auto caliper = wheel.GetComponentInChildren<WheelCaliperTur>()) caliper->SetWheelCaliperTur();
}

// Moves the child named "CaliperTur" up to this transform's third ancestor: the loop passes the
// parent, the grandparent and stops at the great-grandparent. If the chain is shorter, `mount`
// ends as null and the child stays where it is.
void WheelCaliperTur::SetWheelCaliperTur() {
    if (!caliperTur) caliperTur = transform().Find("CaliperTur");
    Ref<Transform> mount = transform();
    for (int level = 0; level < 3 && mount; ++level) mount = mount->parent();
    if (caliperTur && mount) caliperTur->SetParent(mount);
}

void WheelCaliperTur::OnDestroy() {
    // Once moved, the part no longer hangs below the wheel, so destroying the wheel would leave it
    // behind.
    if (caliperTur) Destroy(caliperTur->object());
}

void VehicleDatasListener::Awake() {
    ItemDatas<VehicleBase>::OnChanged.Subscribe(this, &VehicleDatasListener::OnDataChanged);
    // A change raised before this object subscribed would be missed, so the current vehicle is
    // fetched once.
    if (!currentGO && DataManager::VehicleDatas) OnDataChanged(DataManager::VehicleDatas->current());
}

void VehicleDatasListener::OnDataChanged(std::shared_ptr<VehicleBase> current) {
    if (!current || current == currentData) return;
    Destroy(std::exchange(currentGO, {}));
    // Remembered before the model is checked, so a vehicle without one shows nothing and is not
    // tried again until another has been chosen.
    currentData = current;
    const Template model = current->prefab();
    if (!model) return;
    currentGO = model.Instantiate(transform());
    if (!current->isOwner && !isOwner) return;
    VehicleBase::SetListener(*currentGO, true);
    current->SetOptionsChanged(*currentGO);
}

}  // namespace Game
