/*
 * Pushes a bike's chosen looks onto a model in the scene and switches the model's catalogue
 * listeners. The rider is validated first, so the lookups that follow already see a replacement. A
 * model without the looks component is left as it is, though the slot may have been corrected by
 * then.
 */
#include "bike/looks/DatasListeners.h"
#include "data/catalogues/VehicleBase.h"

namespace Game {

void VehicleBase::SetOptionsChanged(SceneObject& bike) {
    ValidateOptions();
    const auto looks = bike.GetComponent<PlayerCustomListenner>();
    if (!looks) return;

    if (const Slot slot = paint()) {
        if (const auto item = paintPrefab()) {
            looks->OnBodyColorChanged(item);
        } else {
            // No paint item means that the slot holds a colour, so its text is handed over as it
            // stands.
            looks->OnBodyColorChanged(slot->prefabName);
        }
    }
    // The slot is tested first because the lookup would answer a missing slot with the catalogue's
    // first look, and the model would get a look that the bike has no slot for.
    if (smokeColor()) looks->OnSmokeColorChanged(smokeColorPrefab());
    if (bodyDecal()) looks->OnBodyDecalChanged(bodyDecalPrefab());
    if (lazangPaint()) looks->OnLazangColorChanged(lazangPaintPrefab());
    if (tireTexture()) looks->OnTireTextureChanged(tireTexturePrefab());
    if (underglowColor()) looks->OnUnderglowChanged(underglowColorPrefab());
    if (characterMain()) looks->OnCharacterMainChanged(characterMainPrefab());
    if (characterFriend()) looks->OnCharacterFriendChanged(characterFriendPrefab());
}

void VehicleBase::SetListener(SceneObject& bike, bool value) {
    if (const auto wheels = bike.GetComponent<WheelDatasListener>()) wheels->setIsListener(value);
    if (const auto paint = bike.GetComponent<PaintDatasListener>()) paint->setIsListener(value);
}

}  // namespace Game
