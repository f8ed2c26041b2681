/*
 * Supplies what the computer-ridden rivals need: their brains, their difficulty, and their flags
 * and nicknames. `RivalBrain` wraps a race's pace in a template, and `AddRacingManager` gives the
 * manager a plain one to begin with, which a race replaces with its own when its level
 * initialises. The cards are registered as resources under fixed names.
 */
#include "content/levels/racing/Rivals.h"

#include "bike/physics/BikeSettings.h"
#include "core/Layers.h"
#include "data/DataManager.h"
#include "engine/host/App.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "gameplay/racing/AIBikeController.h"
#include "gameplay/racing/AIGameLevel.h"
#include "gameplay/racing/RacingManager.h"
#include "gameplay/racing/opponents/FakePlayerDataManager.h"

namespace Content {
namespace {

constexpr const char* FlagFolder = "/usr/share/iso-flags-png-320x240";
// Each code is also the file name of its flag, so it has to match the folder's spelling.
constexpr const char* Countries[] = {"au", "br", "ca", "de", "es", "fr", "gb", "id", "in", "it",
                                     "jp", "kr", "mx", "pl", "pt", "se", "tr", "us", "vn", "za"};

std::shared_ptr<Sprite> LoadFlag(std::string_view name) {
    const auto picture = Texture::Load(fmt::format("{}/{}.png", FlagFolder, name));
    return picture ? Sprite::Create(picture) : nullptr;
}

void BuildCards(SceneObject& root) {
    auto& cards = root.AddComponent<FakePlayerDataManager>();
    // A flag whose picture fails to load keeps its entry, with a null sprite.
    for (const char* code : Countries) cards.flags.push_back({code, LoadFlag(code)});
    cards.flagDefaults = {LoadFlag("_earth_pernefeldt")};
}

void BuildDifficulty(SceneObject& root) {
    auto& difficulty = root.AddComponent<AIGameLevel>();
    difficulty.realTimeCurve = Curve::Constant(1.f);
    difficulty.levelHigh.pointExtra = 0.2f;
    difficulty.levelLow.pointExtra = -0.3f;
}

}  // namespace

Template RivalBrain(RivalPace pace) {
    return Template("Rival brain", [pace](SceneObject& root) {
        auto& brain = root.AddComponent<AIBikeController>();
        const float best = pace.topSpeed.Evaluate(DataManager::VehicleDatas->current()->topSpeedValue());
        // Read and drawn when the template's function runs, not when `RivalBrain` is called. With
        // a top speed of 130 the first race gives 97 km/h for the best; a spread of 0.16 puts a
        // rival between about 81 and 97, or 22.6 and 26.9 m/s.
        brain.maxSpeedNavDrive = best * (1.f - Random.Range(0.f, pace.spread)) / KmhPerMetrePerSecond;
        // They get away well, so that the player has them in sight and has to earn each place.
        brain.boostAccelerationByPath = Curve::Linear({{0.f, 1.3f}, {0.1f, 1.f}});
        // Has to equal the `agentType` of the surface that the race bakes from its corridor.
        brain.agentID = RivalAgentType;
        brain.steeringSpeed = 10.f;
        brain.rays.obstacleLayer = Layers::Mask(Layers::Traffic, Layers::Dummy, Layers::Bike);
        brain.rays.rayLength = 6.f;
        brain.rays.rayLengthBySpeed = 0.8f;
        brain.rays.rayAngle = 2.5f;
        brain.rays.rayCount = 3;
    });
}

RacingManager& AddRacingManager(SceneObject& object) {
    // The difficulty is shared through `AIGameLevel::instance`, so a second manager does not make
    // another.
    if (!AIGameLevel::instance) Template("Rival difficulty", BuildDifficulty).Instantiate();
    auto& manager = object.AddComponent<RacingManager>();
    // No spread here: every rival gets 110 km/h until a race puts in its own brain.
    manager.botControlTemplate = RivalBrain({.topSpeed = Curve::Constant(110.f)});
    return manager;
}

void RegisterRivalCards() {
    Resources::AddTemplate("FakePlayerDataManager", BuildCards);
    Resources::Add<std::string>("nickname", [] {
        // A file that can't be read gives an empty text rather than a null resource.
        return std::make_shared<std::string>(Files::Read(App::assetFolder / "nickname.json").value_or(""));
    });
}

}  // namespace Content
