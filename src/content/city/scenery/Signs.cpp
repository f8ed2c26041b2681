/*
 * Paints the shop fronts and the sign boards into tiles, from two tables of titles, icons and
 * colours. PaintShop layers a front from back to front: wall, windows, door, shadows and then the
 * name board. PaintSign fills a framed board with an icon, a title and a slogan. Heights count
 * upwards from the foot of the tile, and later shapes cover earlier ones, so the order of the
 * calls matters.
 */
#include "content/city/scenery/Tile.h"

namespace Content::City {
namespace {

// `ground` is the background and `ink` what is drawn on it; PaintSign swaps the two for the
// slogan's band and for the icon's disc. PaintShop does not draw the slogan.
struct Sign {
    const char* title;
    const char* icon;
    Color ground;
    Color ink;
    const char* slogan = "";
};

constexpr Sign Shops[ShopKinds] = {
    {"BAKERY", "bakery_dining", Color::Hex(0x8A4B2A), Palette::Cream},
    {"PIZZA", "local_pizza", Color::Hex(0xC22F2B), Palette::White},
    {"COFFEE", "local_cafe", Color::Hex(0x25574A), Palette::Cream},
    {"BOOKS", "menu_book", Palette::Navy, Palette::Gold},
    {"FLOWERS", "local_florist", Color::Hex(0xE8779F), Palette::White},
    {"NOODLES", "ramen_dining", Palette::Charcoal, Palette::AmberLight},
    {"RECORDS", "album", Color::Hex(0x5B3A9E), Palette::White},
    {"GROCER", "shopping_basket", Color::Hex(0x3F9148), Palette::White},
    {"BARBER", "content_cut", Palette::White, Palette::Red},
    {"ICE CREAM", "icecream", Color::Hex(0x4FC2C0), Palette::White},
    {"HARDWARE", "handyman", Palette::Yellow, Palette::Ink},
    {"LAUNDRY", "local_laundry_service", Palette::Blue, Palette::White},
};

/// In the order of the surfaces from `GarageSign` on.
constexpr Sign Boards[] = {
    {"GARAGE", "build", Palette::Charcoal, Palette::Orange, "REPAIRS  PAINT  TUNING"},
    {"STUNT YARD", "sports_motorsports", Palette::Ink, Palette::Yellow, "RIDE AT YOUR OWN RISK"},
    {"FIZZ", "local_drink", Palette::Red, Palette::White, "ICE COLD SINCE NOON"},
    {"SUNNY BAY", "beach_access", Palette::Teal, Palette::White, "FIVE MINUTES SOUTH"},
    {"VOLT FM", "bolt", Color::Hex(0x5B2FB8), Palette::Yellow, "LOUDER THAN YOUR PIPE"},
    {"GRIPPO", "two_wheeler", Palette::Yellow, Palette::Ink, "TYRES THAT HOLD ON"},
    {"MUNCH", "lunch_dining", Palette::Orange, Palette::White, "TWO BUNS AND NO WAITING"},
    {"ENCORE", "theater_comedy", Palette::Pink, Palette::White, "EVERY NIGHT AT EIGHT"},
    {"SKYHOP", "flight", Palette::Blue, Palette::White, "UP AND AWAY FOR LESS"},
};
// Catches a missing or surplus board, but not a wrong order. It also requires the boards to be the
// last surfaces before `Count`.
static_assert(std::size(Boards) == size_t(Surface::Count) - size_t(Surface::GarageSign));

/// A shop window with shelves of wares behind it.
void PaintDisplay(Tile& tile, int left, int width, RandomStream& random) {
    constexpr Color Wares[] = {Palette::Cream, Palette::Gold, Palette::Brick,
                               Palette::Teal,  Palette::Sand, Palette::Pink};
    tile.Glass(left, 40, width, 132, Color::Hex(0x56687A));
    for (const int shelf : {44, 84}) {
        tile.Rect(left, shelf - 4, width, 4, Palette::Wood);
        // Wares are at most 18 wide and start at least 20 apart, so they do not overlap, and the
        // test keeps them inside the window. At 28 high they stay below the upper board: 44 + 28 =
        // 72, and that board starts at 80.
        for (int x = left + 6; x + 20 < left + width; x += random.Range(20, 30))
            tile.Rect(x, shelf, random.Range(10, 18), random.Range(12, 28), random.Pick(Wares).Shaded(0.85f));
    }
    for (int x = left + 32; x < left + width - 20; x += 60) tile.Disc(Vec2{x, 150}, 6.f, Palette::WarmLight);
}

}  // namespace

Tile PaintShop(int kind) {
    const Sign& shop = Shops[kind];
    // Seeded by the kind, so the wares do not depend on which shops were painted before, nor on
    // the city's own stream.
    RandomStream random(kind + 1);
    Tile tile(Palette::Cream.Shaded(0.92f));
    tile.Rect(16, 0, 480, 186, shop.ground.Shaded(0.72f));

    // The door stands in the middle, on the left or on the right. Windows fill the rest between 30
    // and 482: door 222 leaves two of 180, while 30 or 414 leaves one of 372.
    const int door = kind % 3 == 0 ? 222 : (kind % 3 == 1 ? 30 : 414);
    if (door > 30) PaintDisplay(tile, 30, door - 42, random);
    if (door < 414) PaintDisplay(tile, door + 80, 402 - door, random);
    tile.Rect(door, 0, 68, 172, shop.ground)
        .Glass(door + 8, 30, 52, 108, Color::Hex(0x4A6078))
        .Glass(door + 8, 146, 52, 20, Color::Hex(0x4A6078));
    // The shades come after the windows and the door so that they darken those too: one at the
    // foot, and one that deepens towards the board at 186.
    tile.Rect(door + 50, 66, 5, 26, Palette::Gold)
        .Shade(0, 0, Tile::Width, 36, 0.72f, 1.f)
        .Shade(16, 160, 480, 26, 1.f, 0.62f);

    tile.Rect(10, 186, 492, 62, shop.ground).Rect(10, 186, 492, 3, shop.ink).Rect(10, 245, 492, 3, shop.ink);
    tile.Text(shop.title, {256.f, 217.f}, 32.f, shop.ink, 330.f);
    for (const float x : {54.f, 458.f}) tile.Icon(shop.icon, {x, 217.f}, 42.f, shop.ink);
    return tile;
}

Tile PaintSign(Surface surface) {
    // Needs a surface from `GarageSign` on; an earlier one would give a negative index.
    const Sign& sign = Boards[int(surface) - int(Surface::GarageSign)];
    Tile tile(Palette::White);
    // The band for the slogan is painted after the shade, so its colour stays even. The 6 left
    // free around the edge form a white frame.
    tile.Rect(6, 6, 500, 244, sign.ground).Shade(6, 6, 500, 244, 0.82f, 1.08f).Rect(6, 6, 500, 58, sign.ink);
    tile.Disc({92.f, 156.f}, 66.f, sign.ink).Icon(sign.icon, {92.f, 156.f}, 92.f, sign.ground);
    tile.Text(sign.title, {334.f, 156.f}, 78.f, sign.ink, 316.f)
        .Text(sign.slogan, {256.f, 35.f}, 26.f, sign.ground, 460.f);
    return tile;
}

}  // namespace Content::City
