#pragma once

// Components that restyle a model when another item becomes current in a catalogue.

#include <map>

#include "bike/looks/PlayerCustomListenner.h"
#include "core/records/ItemDatas.h"

namespace Engine {
class Renderer;
}

namespace Game {

class GlassBase;
class VehicleBase;
class WheelBase;

/// Follows the catalogue of `T` while it is switched on.
template <class T>
class DatasListener : public Component {
public:
    bool isListener() const { return _isListener; }
    void setIsListener(bool value) {
        if (std::exchange(_isListener, value) == value) return;
        if (value) {
            ItemDatas<T>::OnChanged.Subscribe(this, &DatasListener::OnDataChanged);
        } else {
            ItemDatas<T>::OnChanged.Unsubscribe(this);
        }
    }

    /// Null, and the item applied last, change nothing.
    virtual void OnDataChanged(std::shared_ptr<T> data) = 0;

private:
    bool _isListener = false;
};

/// Paints a model, and flashes it when any bike is upgraded.
class PaintDatasListener : public DatasListener<PaintBase>, public Rusting {
public:
    std::string colorName;
    MaterialList materials;

    std::shared_ptr<PaintBase> painBase;  ///< the paint applied last
    Color currentColor;

    void OnDataChanged(std::shared_ptr<PaintBase> data) override;
    void OnUpgradeChanged();
    void FlashColor();
    void SetRusty(float value) { ShowRust(value); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override { SetRusty(0.f); }
    void OnDestroy() override;
    Tween FadeTo(Material& material, Color color, float duration) const;

    /// What each flashing material returns to. Not always `currentColor`: the bike's looks paint these materials too.
    std::map<ObjectId, Color> colorsAfterFlash;
};

class GlassDatasListener : public DatasListener<GlassBase> {
public:
    std::vector<Ref<Renderer>> renderList;

    std::shared_ptr<GlassBase> glassBase;  ///< the glass applied last

    void OnDataChanged(std::shared_ptr<GlassBase> data) override;
};

/// Spawns the current wheel model at each of its places.
class WheelDatasListener : public DatasListener<WheelBase>, public Rusting {
public:
    std::vector<Ref<Transform>> wheelPosList;
    float rustyValue = 0.f;  ///< the wear of new wheels

    std::vector<Ref<SceneObject>> objectList;  ///< the wheels spawned last
    std::shared_ptr<WheelBase> wheelBase;

    void OnDataChanged(std::shared_ptr<WheelBase> data) override;
    void SetRusty(float value) { ShowRust(value); }

private:
    void OnApplicationQuit() override { SetRusty(0.f); }
    void SpawnWheel(const Template& model, Transform& place);
};

/// Moves a wheel model's caliper out of the part that spins, and removes it with the model.
class WheelCaliperTur : public Component {
public:
    Ref<Transform> caliperTur;  ///< the child "CaliperTur" when left empty

    void SetWheelCaliperTur();

private:
    void OnDestroy() override;
};

/// Shows the current bike under its own object.
class VehicleDatasListener : public Component {
public:
    Ref<SceneObject> currentGO;
    bool isOwner = false;  ///< dress a bike that the player does not own, too

    std::shared_ptr<VehicleBase> currentData;

    void OnDataChanged(std::shared_ptr<VehicleBase> current);

private:
    void Awake() override;
};

}  // namespace Game
