/*
 * Prices a catalogue by position, writing currency and price straight into the items it is handed,
 * and names glass looks after their materials.
 */
#include "data/catalogues/LookCatalogues.h"

#include "engine/render/Material.h"

namespace Game {

void PriceRule::Apply(const ListOf<ItemData>& items) const {
    const float firstByLevel = static_cast<float>(items.size()) * 0.85f;
    int softItems = 0;
    int adItems = 0;
    for (size_t position = 0; position < items.size(); ++position) {
        ItemData& item = *items[position];
        if (position == 0 && first != First::Priced) {
            item.price = 0;
            item.isUnlocked = true;
            // Or-ing keeps an ownership that the item already has.
            item.isOwner |= first == First::FreeAndOwned;
            continue;
        }
        // Only cash items raise it. With base 100 and ten items, all priced, cash positions 1, 2,
        // 4, 5, 7 and 8 cost 100, 200, 400, 600, 800 and 1000, and position 9 costs 1200 levels.
        const int risingPrice = priceBase * std::max(1, 2 * softItems);
        if (static_cast<float>(position) >= firstByLevel) {
            item.currencyType = CurrencyType::Level;
            item.price = risingPrice;
        } else if (position % 3 == 0) {
            item.currencyType = CurrencyType::Ad;
            item.price = isFlat ? 1 : std::clamp(adItems, 1, 2);
            ++adItems;
        } else {
            item.currencyType = CurrencyType::Soft;
            item.price = isFlat ? priceBase : risingPrice;
            ++softItems;
        }
        Log::Info("{} price: {} - {}", item.name, item.price, ToText(item.currencyType));
    }
}

void GlassDatas::UpdateByMaterial() {
    for (const auto& item : list) {
        if (item->material) item->name = item->material->name;
    }
}

}  // namespace Game
