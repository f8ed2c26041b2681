/*
 * Reads the game's JSON tables into the authored catalogues and the new-game record, checking each
 * value as it is read. Small readers for ids, names, prices and minimum values are shared by the
 * loaders of looks, bikes, stages and stunts. Looks come first, because bikes refer to them by id.
 * A loader fills its list, brings the catalogue's derived data up to date where it has any, and
 * calls RejectUnread last, when the wanted keys have been read.
 */
#include "data/catalogues/CatalogueTables.h"

#include <set>

#include "engine/render/Sprite.h"
#include "engine/storage/Table.h"

namespace Game {
namespace {

namespace fs = std::filesystem;

/// The ids met so far in one table.
class Ids {
public:
    /// Ids name files, resources and preferences, and are matched without regard to case.
    std::string Take(const Table& row) {
        const auto id = row.Get<std::string>("id");
        const bool isPlain = !id.empty() && id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == id.npos;
        row.Check(isPlain, "an id is made of lower-case letters, digits and \"_\"");
        // insert() reports false when the id is there already. As capitals were refused above, two
        // ids cannot differ by case alone.
        row.Check(taken.insert(id).second, "the id is used twice");
        return id;
    }

private:
    // Uniqueness reaches as far as one Ids object does: a file, the upgrades of one bike, or the
    // levels of all stages together.
    std::set<std::string> taken;
};

std::string ReadName(const Table& row) {
    const auto name = row.Get<std::string>("name");
    row.Check(!name.empty(), "the name is empty");
    return name;
}

// The type of `least` also picks the type that is read: 0 reads an int, 0.1f a float. The check is
// made on the entry itself and not on its row, so it concerns that one value.
template <class T>
T ReadAtLeast(const Table& row, std::string_view key, T least) {
    const auto value = row.Get<T>(key);
    row[key].Check(value >= least, fmt::format("expected {} or more", least));
    return value;
}

// The minimum is checked here, so callers can rely on having that many rows. A list that may be
// empty is read with Rows() directly.
std::vector<Table> RowsOf(const Table& list, size_t least) {
    std::vector<Table> rows = list.Rows();
    list.Check(rows.size() >= least, fmt::format("expected {} or more entries", least));
    return rows;
}

void ReadPrice(const Table& row, ItemData& item) {
    item.currencyType = row.Get<CurrencyType>("currency");
    // Other currencies are refused at load time. A price of 0 is allowed.
    row.Check(item.currencyType == CurrencyType::Soft || item.currencyType == CurrencyType::Ad,
              "the garage sells only for Soft or Ad");
    item.price = ReadAtLeast(row, "price", 0);
}

// One template serves the eight look files. The catalogue's Item is a shared pointer, and its
// element_type is the record to create.
template <class Catalogue>
std::shared_ptr<Catalogue> LoadLooks(const fs::path& file) {
    using Look = typename Catalogue::Item::element_type;
    const Table table = Table::Load(file);
    const auto catalogue = std::make_shared<Catalogue>();
    Ids ids;
    // A rival never wears what the player does, so one look is not enough.
    for (const Table& row : RowsOf(table["items"], 2)) {
        Look& look = *catalogue->list.emplace_back(std::make_shared<Look>());
        look.id = ids.Take(row);
        look.name = ToUpper(look.id);  // A bike finds the look in its slot by this name.
        // The path stands once at the top of the file and is shared by its looks, so it is read
        // from the table and not from the row.
        look.resoucePath = table.Get<std::string>("resourcePath");
        ReadPrice(row, look);
        // Decided at compile time: only looks built on PaintBase have a colour member, and for the
        // others the line is not compiled and no colour is read.
        if constexpr (std::is_base_of_v<PaintBase, Look>) look.color = row.Get<Color>("color");
    }
    // Runs once the list is complete, as positions are not settled before that.
    catalogue->UpdateIndex();
    table.RejectUnread();
    return catalogue;
}

void ReadUpgrades(const Table& lines, VehicleBase& bike) {
    // A new set for each bike, so two bikes may both have a line with the same id, but one bike
    // may not have it twice.
    Ids ids;
    for (const Table& row : lines.Rows()) {
        UpgradeItem& line = *bike.upgrade.emplace_back(std::make_shared<UpgradeItem>());
        line.id = ids.Take(row);
        line.name = ReadName(row);
        line.valueBase = ReadAtLeast(row, "from", 0.1f);
        // The base just read is the lower bound, so an upgrade cannot make a bike worse: from 40,
        // a "to" of 39 is refused and 40 is accepted.
        line.valueMax = ReadAtLeast(row, "to", line.valueBase);
        line.maxLevel = ReadAtLeast(row, "levels", 1);
        line.priceBase = ReadAtLeast(row, "price", 0);
        line.priceStep = ReadAtLeast(row, "priceStep", 0);
    }
    // These four lines must be present, whatever others there are. ReadDetail later uses
    // topSpeed() without testing it, so a bike has to pass here first.
    for (const auto id : {UpgradeId::topSpeed, UpgradeId::acceleration, UpgradeId::brake, UpgradeId::nitro}) {
        lines.Check(bike.GetUpgrade(id) != nullptr, fmt::format("the line \"{}\" is missing", id));
    }
}

// Each key serves twice, as the name in the table and as the name of the bike's slot. The look
// catalogues must be loaded by now, since each id is searched for in the catalogue of its slot.
// The generic lambda is needed because those catalogues differ in type.
void ReadSlots(const Table& looks, const CatalogueAssets& assets, VehicleBase& bike) {
    const auto read = [&](std::string_view key, const auto& catalogue) {
        const auto id = looks.Get<std::string>(key);
        looks[key].Check(FindById(catalogue->list, id) != nullptr, fmt::format("there is no look \"{}\"", id));
        bike.specialList.push_back(std::make_shared<SpecialItem>(std::string(key), id));
    };
    read(SlotKey::paint, assets.bodyColorDatas);
    read(SlotKey::smokeColor, assets.smokeColors);
    read(SlotKey::bodyDecal, assets.bodyDecalDatasAsset);
    read(SlotKey::lazangPaint, assets.lazangColorDatas);
    read(SlotKey::tireTexture, assets.tireTextureDatas);
    read(SlotKey::underglowColor, assets.underglowColors);
    read(SlotKey::characterMain, assets.characterDatas);
    read(SlotKey::characterFriend, assets.characterFriendDatas);
}

// Needs the bike's name and upgrades to be read already. The top speed is taken from the upgrade
// line and not from the table, so the figure shown agrees with the one the bike starts with.
VehicleData::Detail ReadDetail(const Table& row, const VehicleBase& bike) {
    return {.name = bike.name,
            .brandName = row.Get<std::string>("brand"),
            .bikeName = bike.name,
            .type = row.Get<std::string>("type"),
            .realPrice = row.Get<int>("realPrice"),
            .engineCC = row.Get<float>("engineCC"),
            .engine = row.Get<std::string>("engine"),
            .power = row.Get<float>("power"),
            .torque = row.Get<float>("torque"),
            .weight = row.Get<float>("weight"),
            .topSpeed = bike.topSpeed()->valueBase,
            .gearBox = row.Get<std::string>("gearBox"),
            .driveTrain = row.Get<std::string>("driveTrain")};
}

void ReadGrade(const Table& row, const VehicleDatas& catalogue, VehicleBase& bike) {
    bike.star = row.Get<int>("star");
    row["star"].Check(bike.star >= 0 && bike.star <= 5, "expected 0 to 5");
    bike.setRank(row.Get<std::string>("rank"));
    // The rank is looked up in the list before GetColorRank's result is dereferenced below. The
    // lookup works only if the catalogue's ranks have been read before its bikes.
    const bool isListed = std::ranges::count(catalogue.rankColors, bike.rank(), &VehicleData::RankColor::rank) > 0;
    row["rank"].Check(isListed, "there is no such rank");
    bike.rankColor = *catalogue.GetColorRank(bike.rank());
}

std::shared_ptr<VehicleDatas> LoadBikes(const fs::path& file, const CatalogueAssets& looks) {
    const Table table = Table::Load(file);
    const auto catalogue = std::make_shared<VehicleDatas>();
    // Ranks go first, because ReadGrade checks each bike's rank against them.
    for (const Table& row : table["ranks"].Rows()) {
        catalogue->rankColors.push_back(
            {row.Get<std::string>("rank"), row.Get<std::string>("description"), row.Get<Color>("color")});
    }
    const std::vector<Table> rows = RowsOf(table["items"], 3);  // A new player chooses among the first three.
    Ids ids;
    for (const Table& row : rows) {
        VehicleBase& bike = *catalogue->list.emplace_back(std::make_shared<VehicleBase>());
        bike.id = ids.Take(row);
        bike.name = ReadName(row);
        row.Read("description", bike.description);
        ReadPrice(row, bike);
        ReadGrade(row, *catalogue, bike);
        // Upgrades come before the detail, which takes its top speed from them.
        ReadUpgrades(row["upgrades"], bike);
        ReadSlots(row["looks"], looks, bike);
        bike.detail = std::make_shared<VehicleData::Detail>(ReadDetail(row["detail"], bike));
    }
    catalogue->UpdateIndex();
    // A second pass, since a rival may stand later in the file. With stars 1, 2 and 5, the first
    // two can race each other, but the third is refused, as its nearest is three stars away.
    for (const auto& bike : catalogue->list) {
        const auto isRival = [&](const VehicleBase& other) {
            return other.id != bike->id && std::abs(other.star - bike->star) <= 1;
        };
        // The index set by UpdateIndex leads back to the bike's row, so the failed check concerns
        // the right entry. This holds because the list was filled in the order of the rows.
        rows[size_t(bike->index)].Check(FirstOf(catalogue->list, isRival) != nullptr,
                                        "no other bike is within one star, to race against");
    }
    table.RejectUnread();
    return catalogue;
}

std::shared_ptr<StageLevel> ReadLevel(const Table& row, GameMode mode, Ids& ids) {
    const auto level = std::make_shared<StageLevel>();
    level->id = ids.Take(row);
    level->name = ReadName(row);
    level->mode = mode;
    level->thumbnail = Resources::Load<Sprite>(fmt::format("Levels/{}_thumb", level->id));
    // Free ride has no time limit, so the key is not read for it; other modes need at least one
    // second.
    if (mode != GameMode::Free) level->timeOut = ReadAtLeast(row, "timeOut", 1.f);
    // Only these two modes have missions, and a level of theirs needs one or more, each with a
    // target of at least 1.
    if (mode == GameMode::JumpCrash || mode == GameMode::Grab) {
        for (const Table& goal : RowsOf(row["missions"], 1)) {
            MissionData& mission = *level->missions.emplace_back(std::make_shared<MissionData>());
            mission.name = ReadName(goal);
            mission.target = ReadAtLeast(goal, "target", 1);
        }
    }
    return level;
}

std::shared_ptr<StageDatas> LoadStages(const fs::path& file) {
    const Table table = Table::Load(file);
    const auto catalogue = std::make_shared<StageDatas>();
    Ids stageIds;
    // Shared by the stages, so a level id is unique across the whole file and not just within its
    // stage. Stage ids are kept apart, and a stage may have the id of a level.
    Ids levelIds;
    for (const Table& row : RowsOf(table["items"], 1)) {
        const auto mode = row.Get<GameMode>("mode");
        // The list is empty only at the first row, so this binds the first stage alone.
        // DataManager makes that stage current at the start.
        row.Check(!catalogue->list.empty() || mode == GameMode::Free, "the first stage must be the free ride");
        row.Check(!catalogue->GetStage(mode), "an earlier stage has this mode, so this one would never be offered");

        Stage& stage = *catalogue->list.emplace_back(std::make_shared<Stage>());
        stage.id = stageIds.Take(row);
        stage.name = ReadName(row);
        stage.description = row.Get<std::string>("title");
        for (const Table& level : RowsOf(row["levels"], 1)) stage.levels.push_back(ReadLevel(level, mode, levelIds));
        // Each stage begins open along with its first level. RowsOf has made sure that there is a
        // level for front() to return.
        stage.isUnlocked = stage.levels.front()->isUnlocked = true;
    }
    catalogue->UpdateThumb();
    table.RejectUnread();
    return catalogue;
}

std::shared_ptr<MiniMissionDatas> LoadStunts(const fs::path& file) {
    const Table table = Table::Load(file);
    const auto catalogue = std::make_shared<MiniMissionDatas>();
    Ids ids;
    for (const Table& row : table["items"].Rows()) {
        const auto stunt = std::make_shared<MiniMissionData>();
        stunt->id = ids.Take(row);
        stunt->name = ReadName(row);
        stunt->mode = row.Get<MissionType>("mode");
        stunt->target = row.Get<float>("target");
        // Relies on a newly made stunt holding one reward already, which is filled in here and not
        // added.
        stunt->rewards.front()->reward = ReadAtLeast(row, "cash", 0);
        // Compares with the nearest earlier stunt of the same mode, so modes may be mixed in the
        // file. Targets 10, 20 and 30 pass; 10, 20 and 20 do not. The first of a mode must be
        // above 0.
        const auto before = LastOf(catalogue->list, [&](const auto& other) { return other.mode == stunt->mode; });
        row.Check(stunt->target > (before ? before->target : 0.f), "the targets of one mode must rise");
        catalogue->list.push_back(stunt);
    }
    table.RejectUnread();
    return catalogue;
}

}  // namespace

// The bikes are read after the eight look files because their slots are checked against the
// catalogues collected so far. The stage variants A and B stay null, and ForceLevelVarial then
// uses the usual stages.
CatalogueAssets LoadCatalogues(const fs::path& folder) {
    CatalogueAssets assets;
    assets.bodyColorDatas = LoadLooks<PaintDatas>(folder / "paints.json");
    assets.smokeColors = LoadLooks<SmokeColorDatas>(folder / "smoke.json");
    assets.underglowColors = LoadLooks<UnderglowColorDatas>(folder / "underglow.json");
    assets.tireTextureDatas = LoadLooks<TireTextureDatas>(folder / "tyres.json");
    assets.bodyDecalDatasAsset = LoadLooks<BodyDecalDatas>(folder / "decals.json");
    assets.lazangColorDatas = LoadLooks<LazangColorDatas>(folder / "rims.json");
    assets.characterDatas = LoadLooks<CharacterDatas>(folder / "riders.json");
    assets.characterFriendDatas = LoadLooks<CharacterFriendDatas>(folder / "passengers.json");
    assets.vehicleDatas = LoadBikes(folder / "bikes.json", assets);
    assets.stageDatas = LoadStages(folder / "stages.json");
    assets.miniMissionDatas = LoadStunts(folder / "stunts.json");
    return assets;
}

// Starts from a default record and overwrites what the table sets. Balances and nitro may be 0,
// but not negative.
std::shared_ptr<GameData> LoadNewGame(const fs::path& folder) {
    const Table table = Table::Load(folder / "new_game.json");
    const auto game = std::make_shared<GameData>();
    game->userData->setTotalSoftCurrency(ReadAtLeast(table, "cash", 0));
    game->userData->setTotalHardCurrency(ReadAtLeast(table, "tokens", 0));
    game->userData->nitro = ReadAtLeast(table, "nitro", 0);
    game->gameConfig->setRewardLevel(ReadAtLeast(table, "rewardLevel", 1));
    // At least 1, since SoftCurrencyByReward uses this as its base and would otherwise pay nothing
    // for an ad.
    game->gameConfig->setRewardByAd(ReadAtLeast(table, "rewardByAd", 1));
    table.Read("timePlayToShowAd", game->gameConfig->timePlayToShowAd);
    table.Read("timePlayToShowAdReduce", game->gameConfig->timePlayToShowAdReduce);
    table.Read("timePlayToShowOpenAd", game->gameConfig->timePlayToShowOpenAd);
    table.Read("gameFlowMode", game->gameConfig->gameFlowMode);
    table.Read("FTUE_VehicleSelect", game->gameConfig->FTUE_VehicleSelect);
    table.RejectUnread();
    return game;
}

}  // namespace Game
