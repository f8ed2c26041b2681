#pragma once

#include "garage/carousels/Carousel.h"
#include "garage/offers/UISelectVehicle.h"

namespace Game {

/// The body paints: any is previewed, and an owned one goes on the current bike.
class UIPaintListView : public UIItemBaseListView<UISelectPaint> {
public:
    void FillData() override;
    void ScrollToCurrrent(Action onDone = {}) override;

private:
    void Awake() override;
    void Choose(const std::shared_ptr<ItemData>& item) override;
};

/// Wheel models, which are owned for the run only and go on no bike.
class UIWheelListView : public UIItemBaseListView<UISelectWheel> {
    void Awake() override;
    bool PayCash(int price) const override;
};

/// The bikes: any is previewed, an owned one becomes current, and the play button rides out on that.
class UIVehicleListView : public UIItemBaseListView<UISelectVehicle> {
public:
    void FillData() override { FillData(true); }
    void FillData(bool scrollToCurrent);
    void ScrollToCurrrent(Action onDone = {}) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Choose(const std::shared_ptr<ItemData>& item) override;
    void Grant(const std::shared_ptr<ItemData>& item) override;
    void Use() override;
};

}  // namespace Game
