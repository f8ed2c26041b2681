/*
 * Shows upgrade lines and sells their next levels. A click passes through CanPay, the charge and
 * RaiseLevel, which changes the line itself, announces it and saves; the announcements bring rows
 * and bars up to date. The selling row and the pair of bars write their texts through the same
 * ShowLine, each with its own scale.
 */
#include "garage/upgrade/UIUpgradeItem.h"

#include "core/analytics/FirebaseManager.h"
#include "core/audio/SoundManager.h"
#include "core/device/HapticFeedback.h"
#include "core/ui/UIToast.h"
#include "data/DataManager.h"
#include "data/currency/CurrencyManager.h"
#include "engine/ui/Button.h"
#include "garage/Checkout.h"

namespace Game {
namespace {

// Five upgrades lower the player's level points by 1.
constexpr float RatingPerLevel = 0.2f;  ///< by which an upgrade makes the rivals go easier

}  // namespace

void UpgradeLabels::ShowLine(const UpgradeItem& line, float scale) const {
    SetText(nameLabel, ToUpper(line.name));
    SetText(changeLabel, "+" + FormatNumber(scale * line.changedValue(), "#0.0"));
    SetText(currentLabel, FormatNumber(scale * line.currentValue(), currentFormat));
    SetText(maxLabel, FormatNumber(scale * line.maxValue(), currentFormat));
}

void UIUpgradeItem::Awake() {
    SetClick(upgradeButton, this, [this] { UpgradeClick(CurrencyType::Soft); });
}

void UIUpgradeItem::FillData(VehicleBase::Line line, std::shared_ptr<VehicleBase> vehicleBase) {
    if (line) data = std::move(line);
    // Unlike the line, the bike is replaced even by null, and the row then shows its lock.
    current = std::move(vehicleBase);
    if (!data) return;

    // Lines with a maximum above 1000 are shown at a tenth: a value of 2500 that gains 150 reads
    // 250.0 and +15.0 in the default format. A maximum of exactly 1000 is shown in full.
    ShowLine(*data, data->maxValue() > 1000.f ? 0.1f : 1.f);
    FillSteps();
    SetText(updatePrice, ToText(data->price()));
    const bool isOwned = current && current->isOwner;
    SetShown(lockObject, !isOwned);
    SetShown(maxObject, isOwned && data->isMax());
    SetShown(upgradeButton, isOwned && !data->isMax());
    // Must follow ShowLine, which has just written a gain into the same label.
    if (isOwned && data->isMax()) SetText(changeLabel, "MAX");
}

void UIUpgradeItem::FillSteps() const {
    for (int level = 0; const Ref<UpgradeStep>& lamp : upgradeSteps) {
        // This call also sets the check mark, so setIsOn has to come after it. With maxLevel 5 and
        // currentLevel 2, lamps 0 and 1 end up on, 2 to 4 off, and the rest marked as levels the
        // line lacks.
        lamp->SetIsUpgradeable(level < data->maxLevel);
        if (level < data->maxLevel) {
            SetShown(lamp, true);
            lamp->setIsOn(level < data->currentLevel);
        }
        ++level;
    }
}

void UIUpgradeItem::UpgradeClick(CurrencyType currency) {
    if (!data) return;
    if (CanPay(currency)) {
        HapticFeedback::PlayImpact(ImpactStyle::Light);
        SoundManager::Play(soundFxOnUpgrade);
        // Charged before RaiseLevel, so that price() is read at the level the row has priced.
        CurrencyManager::Add(-data->price(), currency, {});
        RaiseLevel(currency);
    }
    // Tested after the level has risen, so the purchase that completes the bike brings the
    // suggestions by itself.
    if (DataManager::VehicleDatas->current()->isUpgradeMax()) DataManager::VehicleDatas->SetSuggestionUnlock();
}

// Currencies other than Soft and Hard are refused without a message. Soft attempts are logged
// whether or not they can be paid; Hard ones are not logged.
bool UIUpgradeItem::CanPay(CurrencyType currency) const {
    if (currency == CurrencyType::Hard) {
        if (CurrencyManager::TotalHard() >= data->price()) return true;
        UIToast::ShowNotice("Not enought " + CurrencyManager::HardName());
        return false;
    }
    if (currency != CurrencyType::Soft) return false;
    const bool canPay = Checkout::RequireCash(data->price());
    FirebaseManager::LogEvent(canPay ? "UpgradeClick" : "UpgradeClickNotEnought",
                              {{"upgrade_id", data->id}, {"vehicle_id", DataManager::VehicleDatas->current()->id}});
    return canPay;
}

void UIUpgradeItem::RaiseLevel(CurrencyType currency) const {
    // Copies: the events below refill this row.
    const auto line = data;
    const auto bike = current;
    // The line is changed before the events, whose listeners read it, and the save comes last to
    // take in what they did.
    ++line->currentLevel;
    line->currencyType = currency;
    DataManager::UserData->setLevelPoint(DataManager::UserData->levelPoint() - RatingPerLevel);
    bike->SetUpgradeChanged(line);
    DataManager::VehicleDatas->SetChanged(bike);
    DataManager::Save();
}

void UIUpgradeInfo::OnEnable() {
    VehicleBase::OnUpgradeChanged.Subscribe(this, [this](VehicleBase::Line line) {
        // Matched by id, so a different object for the same line is accepted and takes the old
        // one's place.
        if (line && data && line->id == data->id) FillData(data);
    });
}

void UIUpgradeInfo::FillData(VehicleBase::Line line) {
    if (line) data = std::move(line);
    if (!data) return;
    ShowLine(*data, 1.f);
    // Each bar is a share of max: with 450, a line at 270 that can reach 360 scales to 0.6 and
    // 0.8.
    if (sliderUpdate) sliderUpdate->setLocalScale({data->maxValue() / max, 1.f, 1.f});
    if (sliderCurrent) sliderCurrent->setLocalScale({data->currentValue() / max, 1.f, 1.f});
}

}  // namespace Game
