/*
 * Collects the ride's notices and drives them from one `Update`. Stunts wait in a queue until
 * `BindNextStunt` gives the first one a free widget, and then live in `notificationDatas` beside
 * the mission's clock and the collect toast. An entry leaves that list once it is completed and
 * its delay has run out. A change to a game state other than `Ready` or `Play` hides everything.
 */
#include "hud/notifications/GP_UINotificationManager.h"

#include "bike/input/PlayerInputController.h"
#include "gameplay/missions/MiniMission.h"
#include "gameplay/missions/TimeLimitedMission.h"
#include "hud/RunPayload.h"

namespace Game {

namespace {

constexpr float SmallestStunt = 0.1f;
constexpr float StuntLingerTime = 0.3f;  ///< seconds
constexpr float CollectTextTime = 2.f;   ///< seconds
constexpr float CountdownDelay = 1.5f;   ///< seconds

}  // namespace

void GP_UINotificationManager::Awake() {
    instance = this;
    // One toast entry is kept for the manager's life, so amounts can add up over several calls.
    collectNotification = std::make_shared<CollectNotification>(*UIColect);
}

void GP_UINotificationManager::OnEnable() {
    GameStateManager::OnGameStateChanged.Subscribe(this, &GP_UINotificationManager::OnGameStateChanged);
    PlayerInputController::SkipMisson.Subscribe(this, &GP_UINotificationManager::SkipMission);
}

void GP_UINotificationManager::Start() {
    countdownText->Hide();
    for (const Ref<UIMiniMissionNotification>& widget : missionNotifications) {
        widget->OnHideComplete = Guarded(this, [this](UIMiniMissionNotification& hidden) {
            // `HideAll` also hides widgets that are already free, and their callback arrives here
            // too. Without the count they would enter the list twice, and two stunts could share
            // one widget.
            if (std::ranges::count(missionNotifications, Ref(hidden)) == 0) missionNotifications.push_back(hidden);
        });
    }
}

void GP_UINotificationManager::OnDisable() {
    GameStateManager::OnGameStateChanged.Unsubscribe(this);
    PlayerInputController::SkipMisson.Unsubscribe(this);
    // Must come before the clear, as `HideAll` reaches the bound widgets through the entries.
    HideAll();
    notificationDatas.clear();
}

void GP_UINotificationManager::OnGameStateChanged(GameState current, GameState, Payload data) {
    if (current != GameState::Ready && current != GameState::Play) return HideAll();
    if (IsMissionRun(data)) timelimitedNotification->Show();
}

void GP_UINotificationManager::Update() {
    // One stunt is shown at a time, and the next is bound only when this pointer is empty.
    if (!currentMiniNotification) BindNextStunt();
    for (auto entry = notificationDatas.begin(); entry != notificationDatas.end(); ++entry) {
        (*entry)->Update();
        if (!(*entry)->isCompleted || (*entry)->delayToComplete > 0.f) continue;
        notificationDatas.erase(entry);
        // The erase invalidates the iterator, so the loop stops here. At most one entry goes per
        // frame, and those after it get their update in the next.
        break;
    }
}

void GP_UINotificationManager::BindNextStunt() {
    if (missionNotifications.empty() || queueMiniMissionNotifications.empty()) return;
    const std::shared_ptr<MiniMissonNotification> entry = queueMiniMissionNotifications.front();
    queueMiniMissionNotifications.pop_front();
    // A stunt that ended while it waited, or whose id is already listed, is dropped without a
    // notice.
    if (entry->isCompleted || Find(entry->id)) return;

    UIMiniMissionNotification& widget = *missionNotifications.front();
    // `widget` refers to the object and not to the list's slot, so it stays valid after the erase.
    missionNotifications.erase(missionNotifications.begin());
    // The place is freed when the hide starts, not when it ends, so the next stunt can pop up in
    // another widget while this one fades.
    widget.OnHideStart = Guarded(this, [this] { currentMiniNotification = nullptr; });
    entry->Bind(widget);
    notificationDatas.push_back(currentMiniNotification = entry);
}

NotificationData* GP_UINotificationManager::Find(int id) const {
    const auto found = std::ranges::find(notificationDatas, id, &NotificationData::id);
    return found == notificationDatas.end() ? nullptr : found->get();
}

void GP_UINotificationManager::UpdateMiniMissionNotification(std::shared_ptr<MiniMission> miniMission) {
    if (!instance || miniMission->value1 <= SmallestStunt) return;
    const int id = miniMission->secsionId;
    auto& queue = instance->queueMiniMissionNotifications;
    const bool isShown = instance->currentMiniNotification && instance->currentMiniNotification->id == id;
    // The entry holds the mission itself and reads its values every frame, so repeated calls for a
    // queued or shown stunt have nothing to add.
    if (isShown || std::ranges::find(queue, id, &NotificationData::id) != queue.end()) return;
    queue.push_back(std::make_shared<MiniMissonNotification>(std::move(miniMission), StuntLingerTime));
}

void GP_UINotificationManager::StopUpdateMiniMissionNotification(const MiniMission& miniMission) {
    if (!instance) return;
    for (const auto& queued : instance->queueMiniMissionNotifications)
        if (queued->id == miniMission.secsionId) queued->isCompleted = true;
    if (NotificationData* entry = instance->Find(miniMission.secsionId)) entry->isCompleted = true;
}

void GP_UINotificationManager::UpdateTimeLimitedMission(std::shared_ptr<TimeLimitedMission> mission) {
    if (!instance) return;
    auto entry =
        std::make_shared<TimeLimitedMissionNotification>(std::move(mission), *instance->timelimitedNotification);
    // The id is the mission's type, so a new mission replaces an earlier one of the same type
    // instead of both writing to the panel.
    std::erase_if(instance->notificationDatas, [&](const auto& other) { return other->id == entry->id; });
    instance->notificationDatas.push_back(std::move(entry));
}

CollectNotification& GP_UINotificationManager::RaiseCollect(CollectType type) {
    // Listed once only, or the toast would be updated twice a frame and expire in half the time.
    if (!Find(CollectNotification::Id)) notificationDatas.push_back(collectNotification);
    UIColect->SetIconPrefix(type);
    collectNotification->ResetAutoHide();
    return *collectNotification;
}

void GP_UINotificationManager::UpdateCollect(std::string value, std::string description, CollectType type) {
    if (!instance) return;
    CollectNotification& toast = instance->RaiseCollect(type);
    toast.text = std::move(value);
    toast.textDescription = std::move(description);
    toast.updateStack = false;
    // Set after `RaiseCollect`, which resets the toast's auto-hide.
    toast.delayToComplete = CollectTextTime;
}

void GP_UINotificationManager::UpdateCollect(float value, CollectType type) {
    if (!instance) return;
    CollectNotification& toast = instance->RaiseCollect(type);
    // 5 and then 3 while the toast is up show "+8". The sum returns to zero when the toast
    // expires.
    toast.stackCollect += value;
    toast.updateStack = true;
}

Routine GP_UINotificationManager::DoCountdown(std::string text) {
    const Ref<GP_UINotificationManager> manager = instance;
    if (!manager) co_return;
    co_await Seconds(CountdownDelay);
    // The manager may be destroyed during the wait, so it is checked again before use.
    if (!manager) co_return;

    // Shared between the coroutine and the widget's callback, since either may outlive the other.
    const auto done = std::make_shared<bool>(false);
    // The animation starts when the object is activated, so an object that is still active must be
    // switched off first.
    manager->countdownText->Hide();
    manager->countdownText->Play(text, [done] { *done = true; });
    co_await Until([done, manager] { return *done || !manager; });
}

void GP_UINotificationManager::HideAll() {
    countdownText->Hide();
    timelimitedNotification->Hide();
    queueMiniMissionNotifications.clear();
    for (const auto& entry : notificationDatas) entry->Dismiss();
    // Loops over a copy, because a forced hide runs `OnHideComplete` within the call, and that may
    // append to `missionNotifications`.
    for (const Ref<UIMiniMissionNotification>& widget : std::vector(missionNotifications)) widget->Hide(true);
    collectNotification->ForceHide();
}

}  // namespace Game
