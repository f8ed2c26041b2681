#pragma once

#include <deque>
#include "core/state/GameStateManager.h"
#include "hud/notifications/NotificationData.h"

namespace Game {

/// The notification layer of the ride's HUD: stunt notices, the mission's clock, the collect toast and the countdown.
/// The static operations do nothing without a live manager.
class GP_UINotificationManager : public Component {
public:
    using CollectType = Game::CollectType;

    static inline Ref<GP_UINotificationManager> instance;

    Ref<UICountdownText> countdownText;
    Ref<UITimelimitedNotification> timelimitedNotification;
    /// The free widgets. One is out of the list from showing a stunt to the end of its hide.
    std::vector<Ref<UIMiniMissionNotification>> missionNotifications;
    Ref<UIColectNotification> UIColect;

    /// Call it every frame of a stunt; the stunt gets one notice.
    static void UpdateMiniMissionNotification(std::shared_ptr<MiniMission> miniMission);
    static void StopUpdateMiniMissionNotification(const MiniMission& miniMission);
    /// Puts the mission on the timer panel, which shows at the `Ready` of a mission.
    static void UpdateTimeLimitedMission(std::shared_ptr<TimeLimitedMission> mission);
    static void UpdateCollect(std::string value, std::string description, CollectType type);
    /// Adds to the sum on the toast.
    static void UpdateCollect(float value, CollectType type);
    /// Ends at "go".
    static Routine DoCountdown(std::string text);

    void HideAll();
    void SkipMission() { timelimitedNotification->Hide(); }

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnGameStateChanged(GameState current, GameState last, Payload data);
    void BindNextStunt();
    CollectNotification& RaiseCollect(CollectType type);
    NotificationData* Find(int id) const;

    std::vector<std::shared_ptr<NotificationData>> notificationDatas;  ///< oldest first
    std::deque<std::shared_ptr<MiniMissonNotification>> queueMiniMissionNotifications;
    std::shared_ptr<MiniMissonNotification> currentMiniNotification;  ///< until its widget starts to hide
    std::shared_ptr<CollectNotification> collectNotification;
};

}  // namespace Game
