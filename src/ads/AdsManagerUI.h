#pragma once

#include "core/Prelude.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Base::Ads {

/// Binds a toggle or a button of a debug screen to one of the switches of `AdsManager::TriggerEvent`.
class AdsManagerUI : public Component {
public:
    Ref<Toggle> toggle;  ///< its own when unset
    Ref<Button> button;  ///< its own when unset
    std::string eventName;

private:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Base::Ads
