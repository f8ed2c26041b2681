#pragma once

#include "core/Prelude.h"

namespace Engine {
class BlobShadow;
class Light;
class Material;
class ParticleSystem;
}  // namespace Engine

namespace Game {

class CharacterData;
class DecalBase;
class PaintBase;

using MaterialList = std::vector<std::shared_ptr<Material>>;

/// The materials of a model that rust, and how much.
struct Rusting {
    std::string colorRustyName;  ///< the float property; a material without it is left alone
    Curve rustyCurve;
    MaterialList rustyMaterials;

    float RustAt(float wear) const { return Clamp01(rustyCurve.Evaluate(wear)); }
    void ShowRust(float wear) const;
};

/// Dresses a bike in the looks of the garage: those handed to it, and those that become current in their catalogues.
/// It writes to the model's shared materials, so every bike of that model shows the change.
class PlayerCustomListenner : public Component, public Rusting {
public:
    std::shared_ptr<Material> bodyMaterial;
    std::string bodyColorParam;
    std::string bodyDecalParam;
    std::shared_ptr<Material> lazangMaterial;  ///< the rims'
    std::string lazangColorParam;
    std::shared_ptr<Material> tireMaterial;
    std::string tireTextureParam;
    Ref<ParticleSystem> smokeParticleSystem;  ///< the rear tyre's when left empty
    bool IsCustomSmokeParticle = true;
    std::string emptyID = "empty";  ///< the underglow item that stands for none
    Ref<Light> UnderglowLight;
    Ref<Transform> mainCharacterSpot;
    Ref<Transform> friendCharacterSpot;
    float rustyValue = 0.f;  ///< the level that an unforced `SetRusty` skips

    Color currentCustomSmokeParticle;
    std::string currentID;        ///< of the rider shown
    std::string currentFriendID;  ///< of the passenger shown

    // Which looks this bike takes.
    bool IsCustomBodyColor() const { return bodyMaterial && !bodyColorParam.empty(); }
    bool IsCustomBodyDecal() const { return bodyMaterial && !bodyDecalParam.empty(); }
    bool IsCustomLazangColor() const { return lazangMaterial && !lazangColorParam.empty(); }
    bool IsCustomtireTexture() const { return tireMaterial && !tireTextureParam.empty(); }
    bool IsCustomUnderglow() const { return bool(UnderglowLight); }
    bool IsCustomMainCharacter() const { return bool(mainCharacterSpot); }
    bool IsCustomFriendCharacter() const { return bool(friendCharacterSpot); }

    // A null item changes nothing.
    void OnBodyColorChanged(const std::shared_ptr<PaintBase>& item);
    /// Hexadecimal, without the '#'; any other text changes nothing.
    void OnBodyColorChanged(std::string_view colorText);
    void OnBodyDecalChanged(const std::shared_ptr<DecalBase>& item);
    void OnLazangColorChanged(const std::shared_ptr<PaintBase>& item);
    void OnTireTextureChanged(const std::shared_ptr<DecalBase>& item);
    void OnSmokeColorChanged(const std::shared_ptr<PaintBase>& item);
    void OnUnderglowChanged(const std::shared_ptr<PaintBase>& item);
    void OnCharacterMainChanged(const std::shared_ptr<CharacterData>& item);
    void OnCharacterMainChanged(const Template& model);
    void OnCharacterFriendChanged(const std::shared_ptr<CharacterData>& item);

    void ProjectorShadowEnable(bool on);
    void UnderglowEnable(bool on);
    void ClearCharacters();
    /// `value` is the share of health that is left.
    void SetRusty(float value, bool force);
    void OnHpChanged(float /*hp*/, float fraction) { SetRusty(fraction, true); }

private:
    void Awake() override;

    Ref<BlobShadow> projectorShadow;
};

}  // namespace Game
