#pragma once

// The steps that every way of buying shares.

#include "core/records/ItemData.h"

namespace Game {

class VehicleBase;

namespace Checkout {

/// Whether the player has that much cash. When not, tells them so and opens the shop.
bool RequireCash(int price);
/// Takes the cash and saves, if `RequireCash` agrees.
bool PayCash(int price);

/// Shows a rewarded video. `onWatched` runs when it has been seen to the end, unless `buyer` is gone by then.
void RequestVideo(const Component& buyer, const ItemData& item, Action onWatched);
/// Counts a video toward the item's price. True when that pays for an item that is not owned yet.
bool CountVideo(ItemData& item);
/// "FREE", or "WATCH 1/3".
std::string VideoCaption(const ItemData& item);

/// Whether an item that is not owned could be had right now.
bool IsWithinReach(const ItemData& item);
/// Makes a paid bike the player's and the one in use.
void GrantBike(const std::shared_ptr<VehicleBase>& bike);
/// After any purchase: rivals go easy again, and the game is saved.
void Finish();

}  // namespace Checkout
}  // namespace Game
