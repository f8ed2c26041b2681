/*
 * Covers the numbers around a run: the reports sent on a change of state, and the panels for
 * level, rank, speed, results and player level. The panels are wired by hand with bare labels, in
 * the order in which ScreenText joins them. Values are pushed through GameStats or static setters,
 * and the panels follow those without being called. That is why two tests end by destroying the
 * HUD and raising a change once more, which must not reach a dead panel.
 */
#include "HudStage.h"
#include "engine/host/App.h"
#include "hud/info/UIInGame.h"
#include "hud/info/UIProcess.h"
#include "hud/info/UIStatistics.h"
#include "hud/stats/GameStats.h"

namespace Testing {
namespace {

using RunInfo = HudStage;

TEST_F(RunInfo, OnlyStatesOutsideARunAndTheQuitAreReportedAndEachBooksThePlayTime) {
    Spawn<GameStats>();
    GameStateManager::Play();
    // 10.9 s before the menu and 5 s after it make 15 on the books: the fraction is cut, not
    // rounded up.
    WallClock::Advance(10.9);
    GameStateManager::Main(true);
    WallClock::Advance(5.0);
    App::NotifyQuit();
    RunFrames(2);

    EXPECT_EQ(DataManager::UserData->totalTimePlay(), 15);
    // Play is inside a run and sends nothing, though its time is still counted at the next report.
    EXPECT_TRUE(RecordedEvents("analytics", "gamestate_play").empty());
    EXPECT_EQ(RecordedEvents("analytics", "gamestate_none").size(), 1u);
    EXPECT_EQ(RecordedEvents("analytics", "quit").size(), 1u);
    const nlohmann::json report = RecordedEvents("analytics", "gamestate_main").at(0);
    EXPECT_EQ(report.at("totalgameover"), 1) << report;
    // The state's name is a text like any other, so it is cleaned and lower-cased on its way out.
    EXPECT_EQ(report.at("gamestage"), "main") << report;
    EXPECT_FALSE(report.contains("levelid"));
}

TEST_F(RunInfo, ThePanelShowsTheLevelAndTheRunsValues) {
    DataManager::GameConfig->gameFlowMode = GameFlowMode::Quick;
    // Four wins put the player on level 5, shown with three digits.
    DataManager::UserData->totalWin = 4;
    Show([](Parent parent) {
        auto& panel = parent.object.AddComponent<UIInGame>();
        panel.levelName = AddLabel(parent, "Level", Stretched(), "");
        panel.rankInfo = parent.object.AddComponent<UIRankInfo>();
        panel.rankInfo->rankValue = AddLabel(parent, "Rank", Stretched(), "");
        panel.speedInfo = parent.object.AddComponent<UISpeedInfo>();
        panel.speedInfo->speedValue = AddLabel(parent, "Speed", Stretched(), "");
        panel.speedInfo->speedImage = AddImage(parent, "Gauge", Stretched());
        panel.levelProcess = AddProgressBar(parent, "Progress", Stretched()).object().AddComponent<UILevelProcess>();
    });
    // No frame runs between setting a rank and reading it, so the label has to change with the
    // value itself.
    for (const auto& [rank, reads] : {std::pair{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {22, "22th"}, {999, "!?"}}) {
        GameStats::Rank.set(rank);
        EXPECT_EQ(ScreenText(), std::string("LEVEL 005 | ") + reads);
    }

    GameStats::SpeedMax.set(250.f);
    // A quarter of the top speed, 62.5 / 250, fills the gauge to 0.25, while the label rounds to
    // 63.
    GameStats::Speed.set(62.5f);
    GameStats::Process.set(0.4f);
    EXPECT_THAT(ScreenText(), HasSubstr("| 63"));
    EXPECT_EQ(Find<UISpeedInfo>().speedImage->fillAmount(), 0.25f);
    EXPECT_EQ(Find<Slider>().value(), 0.4f);
    // A new run starts with an empty bar.
    GameStateManager::Init();
    EXPECT_EQ(Find<Slider>().value(), 0.f);

    DestroyNow(hud);
    GameStats::Rank.set(5);
}

TEST_F(RunInfo, AStatisticsRowSlidesInAndThePlayersStandsOut) {
    Show([](Parent parent) {
        auto& row =
            AddRect(parent, "Row", Centered({600.f, 80.f}, {0.f, 100.f})).object().AddComponent<UIStatisticsContent>();
        row.title = AddLabel(row, "Title", Stretched(), "old");
        row.target = AddLabel(row, "Target", Stretched(), "old");
        row.startPosOffset = {-300.f, 0.f, 0.f};
    });
    auto& row = Find<UIStatisticsContent>();
    // The labels hold text already, but the row stays hidden until it is filled.
    EXPECT_EQ(ScreenText(), "");
    // 61.0256 s is 1 min, 1 s and 25.6 ms, which rounds to 026.
    row.FillData({}, "YOU", UIStatistics::FormatTime(61.0256f), true);
    RunFor(1.f);
    EXPECT_EQ(ScreenText(), "YOU | 01:01:026");
    // The slide has to end at the row's own place, with nothing left of the start offset.
    EXPECT_EQ(row.rectTransform().anchoredPosition(), Vec2(0.f, 100.f));
    EXPECT_FLOAT_EQ(row.transform().localScale().x, 1.1f);
    row.FillData({}, "", "", false);
    EXPECT_EQ(ScreenText(), "");
}

TEST_F(RunInfo, TheLevelBarPlaysOneLevelUpAfterAnother) {
    Show([](Parent parent) {
        auto& bar = parent.object.AddComponent<UIPlayerLevel>();
        bar.processTransform = AddRect(parent, "Bar");
        bar.currentLevelLabel = AddLabel(parent, "Level", Stretched(), "");
        bar.curentProcessLabel = AddLabel(parent, "Points", Stretched(), "");
        bar.processCompleteLabel = AddLabel(parent, "Needed", Stretched(), "");
    });
    // Each level takes 1000 points. The first step leaves level 2 with 1250, which is enough for
    // another, and the second ends at level 3 with 250, a quarter of the bar.
    UIPlayerLevel::setProcess(2250.f);
    EXPECT_TRUE(Reads("2 | 1250 | 1000"));
    RunFor(3.f);
    EXPECT_EQ(ScreenText(), "3 | 250 | 1000");
    EXPECT_FLOAT_EQ(Find<UIPlayerLevel>().processTransform->transform().localScale().x, 0.25f);

    DestroyNow(hud);
    DataManager::OnLoaded.Raise();
}

}  // namespace
}  // namespace Testing
