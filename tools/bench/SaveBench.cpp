/*
 * Times a full save of a game with everything unlocked and the encoding alone, and reports the
 * encoded size.
 */
#include "Bench.h"
#include "content/scenes/SavedGame.h"
#include "data/DataManager.h"

using namespace Content;

BENCH(Save) {
    SceneObject& object = SceneObject::Create("DataManager");
    AddDataManager(object);
    object.SetActive(true);
    const auto hub = object.GetComponent<DataManager>();
    hub->StartRoutine(DataManager::DOLoad());
    hub->UnlockAll();

    constexpr int rounds = 100;
    // The mean over the rounds: 250 ms for all 100 reports 2.5. Encoded results are dropped.
    const auto average = [](auto work) {
        return Bench::Milliseconds([&] {
                   for (int round = 0; round < rounds; ++round) work();
               }) /
               rounds;
    };
    Bench::Report("save_ms", average(DataManager::Save));
    Bench::Report("save_encode_ms", average([] { Nrbf::Encode(*DataManager::GameData); }));
    Bench::Report("save_bytes", double(Nrbf::Encode(*DataManager::GameData).size()));
}
