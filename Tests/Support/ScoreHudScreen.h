// The HUD over a client of a match on the shipped map, on the screen test bed at the HUD's design
// size with the HUD's shipped definitions and style libraries, its score window set up as the game
// sets it up. A test seats its teams (humans with account ids, computers), picks the active player
// and what it detects, and draws frames of the score window with the debug HUD test state 1.
#pragma once

#include "Game/Core/GameSettings.h"
#include "Game/Core/IgnoreList.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/World/Const/UnitStatData.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScreenTestBed.h"
#include "Support/ShippedHudFiles.h"
#include "Support/TestSeats.h"
#include "Support/TwoWorlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ScoreHudScreen : public TwoWorlds
{
protected:
    static constexpr int32_t kWidth = 1920;
    static constexpr int32_t kHeight = 1080;
    // Human seats get account 1000 + their seat index.
    static constexpr int64_t kFirstAccountId = 1000;

    ScoreHudScreen()
        : TwoWorlds(true)
    {
    }
    ~ScoreHudScreen() override
    {
        screen.reset();
        hud.reset();
        client.world = nullptr;
    }

    // A new game of the shipped map with the given seats of each team, humans unless listed as
    // computers, every seat with a hero; then the HUD over a client of that world on the screen,
    // with the active player at the first seat of team 0.
    void StartOnScreen(int32_t perTeam, const std::vector<int32_t>& computerSeats = {})
    {
        StartGame(perTeam, computerSeats);
        if (HasFatalFailure())
            return;
        hud = std::make_unique<Hud>(&client);
        screen = std::make_unique<ScreenTestBed>(BrushNames(), std::vector<std::string>{}, kWidth, kHeight);
        UseShippedHudFiles(screen->bed);
        hud->RegisterDefs(screen->bed.Registrations());
        screen->bed.LoadAllDefs();
        hud->SetupWindows();
        screen->bed.Attach(*hud);
        debug.GetHudTestState().Set(DebugHudTestState::kScoreWindow);
    }

    // The game of StartOnScreen without the HUD: the client plays it as the active player, with the
    // debug switches given, on the shipped map's mode named.
    void StartGame(int32_t perTeam, const std::vector<int32_t>& computerSeats = {},
                   const DebugWorldState& debugState = DebugWorldState(), const char* mode = "Highmoor_Open")
    {
        {
            OutputCapture capture;
            ASSERT_TRUE(world.LoadWorld(mode));
            PlayerSlots seats;
            seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
            for (int32_t team = 0; team < 2; ++team)
            {
                for (int32_t i = 0; i < perTeam; ++i)
                {
                    const int32_t index = seats.FindSlotIndexOnTeam(team, i);
                    ASSERT_NE(index, -1);
                    PlayerSlot& seat = seats.Slot(index);
                    if (std::find(computerSeats.begin(), computerSeats.end(), index) != computerSeats.end())
                    {
                        SeatAi(seat);
                    }
                    else
                    {
                        PlayerSlotHumanDetails details;
                        details.playerName.Append(("Seat" + std::to_string(index)).c_str());
                        details.accountId = kFirstAccountId + index;
                        seat.OccupyWithHuman(details);
                    }
                    seat._heroState._heroDefId.SetName("Hero_Marrowind");
                }
            }
            ASSERT_TRUE(world.StartNewGame(31, seats, debugState, mode));
        }
        client.world = &world;
        client.isGameStarted = true;
        client.SetIgnoreList(&ignoreList);
        SeatActivePlayer(world.GetPlayerSlots().FindSlotIndexOnTeam(0, 0));
    }

    // The player of the seat becomes the client's active player, seeing its own team's heroes.
    void SeatActivePlayer(int32_t seat)
    {
        Entity* player = world.Players().GetPlayer(seat);
        ASSERT_NE(player, nullptr);
        client.activePlayerIndex = player->IPlayer()->playerIndex;
        client.activeTeamIndex = player->IPlayer()->teamIndex;
        client.detectedUnits.clear();
        for (int32_t i = 0; i < WorldPlayers::kMaxPlayerCount; ++i)
        {
            const Entity* other = world.Players().GetPlayer(i);
            if (other != nullptr && other->IPlayer()->teamIndex == client.activeTeamIndex)
                client.detectedUnits.push_back(other->IPlayer()->avatar.Hero());
        }
    }

    // The HUD's shipped brushes, the attributes' icons, which a row's hero kit card shows, and the
    // statistics' bars.
    static std::vector<std::string> BrushNames()
    {
        std::vector<std::string> names = ShippedHudBrushNames();
        for (int32_t type = 0; type < kUnitAttributeTypeCount; ++type)
        {
            const UnitStatData& stat = g_worldConst->userInterface.unitStatDatas[type];
            if (!stat.icon.IsEmpty() && std::find(names.begin(), names.end(), stat.icon.GetName()) == names.end())
                names.emplace_back(stat.icon.GetName());
        }
        // The statistics' bars.
        for (int32_t type = 0; type < kWorldStatisticTypeCount; ++type)
        {
            const BrushId& bar = g_worldConst->worldStatistics.statistics[type].barBrush;
            if (!bar.IsEmpty() && std::find(names.begin(), names.end(), bar.GetName()) == names.end())
                names.emplace_back(bar.GetName());
        }
        return names;
    }

    static Point CentreOf(const Window& window)
    {
        const Rect& area = window.Area();
        return Point((area.left + area.right) / 2, (area.top + area.bottom) / 2);
    }

    ScoreWindow& Score() { return hud->GetScoreWindow(); }
    ScoreWindowTeamMemberPanel& Row(int32_t relation, int32_t index)
    {
        return (relation == 0 ? Score().GetFriendlyTeamPanel() : Score().GetEnemyTeamPanel()).Row(index);
    }

    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    Debug debug;
    ScopedGlobal<Debug> debugGlobal{g_debug, &debug};
    IgnoreList ignoreList;
    FakeMatchClient client;
    std::unique_ptr<Hud> hud;
    std::unique_ptr<ScreenTestBed> screen;
};
