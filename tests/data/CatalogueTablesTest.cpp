/*
 * Puts one fault at a time into a copy of the shipped catalogue tables and checks that loading
 * them fails with a message that names the file and the entry. A second test takes the shipped
 * items as they are and checks that they find their pictures, prefabs and textures. The fault test
 * restores each table before it goes on, so the rows of its list don't depend on one another.
 */
#include "data/catalogues/CatalogueTables.h"

#include "engine/base/InputError.h"
#include "engine/host/App.h"
#include "engine/storage/Files.h"
#include "support/SavedGame.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

TEST(CatalogueTables, AFaultIsReportedWithItsFileAndEntry) {
    struct Fault {
        const char *file, *good, *bad, *message;
    };
    // Entries are counted from zero. In the first row the paint at index 2 gets the id "ember",
    // which another paint has already, so the message speaks of items[2]. The last row breaks the
    // JSON itself, which leaves no entry to name.
    const Fault faults[] = {
        {"paints.json", R"("lime")", R"("ember")", R"(items[2] "ember": the id is used twice)"},
        {"paints.json", R"("lime")", R"("Lime Green")", R"(items[2] "Lime Green": an id is made of)"},
        {"paints.json", "#8BD62B", "green", R"(items[2] "lime".color: expected a colour)"},
        {"riders.json", R"("Ad")", R"("Level")", R"(items[2] "rex": the garage sells only)"},
        {"riders.json", R"("id": "rex",)", R"("id": "rex", "prize": 1,)", R"(items[2] "rex": unknown entry "prize")"},
        {"bikes.json", R"("name": "Sparrow")", R"("name": "")", R"(items[0] "sparrow": the name is empty)"},
        {"bikes.json", R"("ember")", R"("amber")", R"(items[0] "sparrow".looks.body-color: there is no look "amber")"},
        {"bikes.json", R"("smoke-color": "white", )", "", R"(items[0] "sparrow".looks: "smoke-color" is missing)"},
        {"bikes.json", R"("id": "brake")", R"("id": "grip")", R"(items[0] "sparrow".upgrades: the line "brake")"},
        {"bikes.json", R"("star": 2)", R"("star": 0)", R"(items[0] "sparrow": no other bike is within one star)"},
        {"stages.json", R"("id": "stunt_1")", R"("id": "racing_1")",
         R"(items[3] "stunt".levels[0] "racing_1": the id)"},
        {"stages.json", R"("mode": "Stunt")", R"("mode": "Racing")", R"(items[3] "stunt": an earlier stage)"},
        {"stunts.json", R"("id": "drift_2")", R"("id": "drift_2", "target": 0, "cash": 0, "name": "x",
                          "mode": "DriftTime"}, {"id": "drift_9")",
         R"(items[1] "drift_2": the targets of one mode must rise)"},
        {"tyres.json", "]", "", "parse error at line"},
    };
    const fs::path folder = App::dataFolder / "catalogues";
    fs::copy(App::assetFolder / "catalogues", folder);
    for (const auto& [file, good, bad, message] : faults) {
        const std::string sound = *Files::Read(folder / file);
        // Just the first occurrence of `good` is replaced. If a table no longer contains that
        // text, find gives npos and replace throws std::out_of_range, so an outdated row can't
        // pass unnoticed.
        Files::Write(folder / file, std::string(sound).replace(sound.find(good), std::strlen(good), bad));
        EXPECT_THAT([&] { LoadCatalogues(folder); },
                    testing::ThrowsMessage<InputError>(testing::HasSubstr(fmt::format("{}: {}", file, message))));
        // The loader is given the whole folder, so a fault left here could be reported in place of
        // the next row's.
        Files::Write(folder / file, sound);
    }
}

TEST(CatalogueTables, EveryShippedItemHasItsResources) {
    LoadSavedGame();
    // Generic because the catalogues hold different item types; the id is printed to tell which
    // item failed.
    const auto expectPictures = [](const auto& catalogue) {
        for (const auto& item : catalogue->list) EXPECT_TRUE(item->thumbnail()) << item->id;
    };
    expectPictures(DataManager::VehicleDatas);
    expectPictures(DataManager::BodyColorDatas);
    expectPictures(DataManager::SmokeColorDatas);
    expectPictures(DataManager::LazangColorDatas);
    expectPictures(DataManager::UnderglowDatas);
    expectPictures(DataManager::BodyDecalDatas);
    expectPictures(DataManager::TireTextureDatas);
    expectPictures(DataManager::CharacterDatas);
    expectPictures(DataManager::CharacterFriendDatas);
    for (const auto& bike : DataManager::VehicleDatas->list) EXPECT_TRUE(bike->prefab()) << bike->id;
    for (const auto& rider : DataManager::CharacterDatas->list) EXPECT_TRUE(rider->prefab()) << rider->id;
    for (const auto& decal : DataManager::BodyDecalDatas->list) EXPECT_TRUE(decal->texture()) << decal->id;
    for (const auto& tyre : DataManager::TireTextureDatas->list) EXPECT_TRUE(tyre->texture()) << tyre->id;
}

}  // namespace
}  // namespace Testing
