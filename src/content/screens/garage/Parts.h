#pragma once

// What the garage's screens are put together from.

#include "content/screens/Widgets.h"
#include "core/ui/OptionalWidgets.h"
#include "garage/lists/TabType.h"

namespace Game {
class UIVehicleInfo;
class UIVehicleStats;
}  // namespace Game

namespace Content {

inline constexpr Vec2 BikeCardSize{290.f, 214.f};
inline constexpr Vec2 LookCardSize{190.f, 214.f};
/// What the action buttons keep for themselves at the bottom right.
inline constexpr float ActionsWidth = 440.f;
/// Canvas units from the foot of the garage's safe area to the top of the action buttons.
inline constexpr float ActionsTop = 260.f;

/// Five stars of which some are lit: one picture for each count from `fewest` up.
SpriteList StarBadges(int fewest);
/// A tag with a rank's letter. Returns the tag, which takes the rank's colour.
Image& AddRankTag(Parent parent, const Place& place);
/// A panel of the garage screen that fades by itself, whatever else is fading.
UIAnim& AddSheet(Parent parent, std::string name);

std::map<TabType, Template> ListCardTemplates();
UIVehicleInfo& BuildBikeInfo(Parent parent);
UIVehicleStats& BuildBikeStats(Parent parent);
UIAnim& BuildUpgradePanel(Parent parent);
/// Makes the garage screen's panels and buttons give way to a popup of the garage scene that opens over them.
void GiveGarageWayTo(UIAnim& popup);

}  // namespace Content
