#pragma once

#include "hud/notifications/NoticeWidgets.h"

namespace Game {

class MiniMission;
class TimeLimitedMission;

/// A live notification. It leaves the manager's table when it is completed and its delay has run out.
class NotificationData {
public:
    int id = 0;
    float delayToComplete = 0.f;  ///< seconds
    bool isCompleted = false;

    virtual ~NotificationData() = default;
    virtual void Update() = 0;
    virtual void ResetAutoHide() { delayToComplete = 0.5f; }
    virtual void ForceHide() {}

    /// Completes it without a delay.
    void Dismiss();
};

/// A stunt under way. Its id is the stunt's section id.
class MiniMissonNotification final : public NotificationData {
public:
    MiniMissonNotification(std::shared_ptr<MiniMission> mission, float hideDelay);

    void Bind(UIMiniMissionNotification& widget);
    void Update() override;
    void ResetAutoHide() override;
    void ForceHide() override;

private:
    void Write(float value, float reward, std::string_view rewardFormat) const;

    std::shared_ptr<MiniMission> miniMission;
    Ref<UIMiniMissionNotification> ui;  ///< none until it is bound
    float autoHideTime;
    float lastValue = -1.f;
    float currentValue = -1.f;
    float currentReward = 0.f;
};

/// A mission's clock. Its id is the mission's type, and it never completes by itself.
class TimeLimitedMissionNotification final : public NotificationData {
public:
    TimeLimitedMissionNotification(std::shared_ptr<TimeLimitedMission> shown, UITimelimitedNotification& panel);

    void Update() override;

private:
    void WriteTarget() const;

    std::shared_ptr<TimeLimitedMission> mission;
    Ref<UITimelimitedNotification> ui;
};

/// The one collect toast.
class CollectNotification final : public NotificationData {
public:
    static constexpr int Id = 10000;  ///< above every mission type, below every section id

    float stackCollect = 0.f;
    bool updateStack = true;  ///< shows the sum, not the texts
    std::string text;
    std::string textDescription;

    explicit CollectNotification(UIColectNotification& toast);

    void Update() override;
    void ResetAutoHide() override { delayToComplete = ui->autioHideDuraion; }
    void ForceHide() override { ui->Hide(); }

private:
    Ref<UIColectNotification> ui;
};

}  // namespace Game
