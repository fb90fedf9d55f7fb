// Two worlds on the package "Fen" with five seats a team, two of them taken by humans (seat 0 on
// team 0, seat 5 on team 1; a test may seat more with AddHeroPlayer), and a
// game mode script of the test whose first quest may start at 10 s, the later ones at 50 s, 40 s
// apart. The entity data are the shipped files plus "Quests.entity", whose text the fixture is
// given (see QuestEntityText.h); the world constants enable every quest named.
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeWorldClient.h"
#include "Support/FakeWorldScript.h"
#include "Support/FenWorldPackage.h"
#include "Support/OutputCapture.h"
#include "Support/TestSeats.h"
#include "Support/TwoWorlds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class QuestWorlds : public TwoWorlds
{
protected:
    // questsText: the definitions' texts one after the other; names: the enabled quests;
    // worldPointsText, worldPointGroupsText: the map's world points and point groups items, none
    // when empty.
    QuestWorlds(int32_t questCount, const std::string& questsText, std::initializer_list<const char*> names,
                const std::string& worldPointsText = std::string(),
                const std::string& worldPointGroupsText = std::string())
        : TwoWorlds(false)
    {
        WriteFenWorldPackage(systems.Data());
        systems.Data().Write("Entity/_EntityManifest.entityManifest",
                             "TXT\r\nversionNumber 0\r\nmanifestItemCount 8\r\nmanifestItem \"Players\"\r\n"
                             "manifestItem \"Abilities\"\r\nmanifestItem \"Buffs\"\r\nmanifestItem \"Units\"\r\n"
                             "manifestItem \"Skins\"\r\nmanifestItem \"Items\"\r\nmanifestItem \"Quests\"\r\n"
                             "manifestItem \"Addons\"\r\n");
        systems.Data().Write("Entity/Quests.entity", "TXT\r\nversionNumber 0\r\nentityCount " +
                                                         std::to_string(questCount) + "\r\n" + questsText);
        if (!worldPointsText.empty())
            systems.Data().Write("World/Fen/WorldPoints.worldPoints", worldPointsText);
        if (!worldPointGroupsText.empty())
            systems.Data().Write("World/Fen/WorldPointGroups.worldPointGroups", worldPointGroupsText);
        systems.Load();
        for (const char* name : names)
            systems.EntitySystems().Constants().quest.enabledQuests.normalEntities.ids.PushBack(Named(name));
        for (World* each : {&world, &other})
            StartMatch(*each);
    }

    // The client goes before the base's worlds: they are torn down while it is there to ask.
    ~QuestWorlds() override { TeardownWorlds(); }

    static EntityDefId Named(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id;
    }

    static EntityDefIdList Ids(std::initializer_list<const char*> names)
    {
        EntityDefIdList list;
        for (const char* name : names)
            list.ids.PushBack(Named(name));
        return list;
    }

    static FakeWorldScript& Script(World& target) { return static_cast<FakeWorldScript&>(*target.GetScript()); }

    static void RunTickAt(World& target, int32_t tick)
    {
        target.SetTick(tick);
        target.ExecuteTick();
    }

    // Outlives the worlds' teardown, which may still ask it.
    FakeWorldClient client;

private:
    static void StartMatch(World& target)
    {
        OutputCapture capture;
        // Quests of a file that fails to read would leave no world to test.
        EXPECT_TRUE(target.LoadWorld("Fen_Open")) << testing::PrintToString(capture.Errors());
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
        SeatHuman(seats.Slot(0), "Ada");
        SeatHuman(seats.Slot(5), "Bo");
        target.StartNewGame(77, seats, DebugWorldState(), "Fen_Open");
        auto* script = new FakeWorldScript();
        script->firstQuestStartTime = 10.0f;
        script->nextQuestStartTime = 50.0f;
        script->questStartDelay = 40.0f;
        target.ReplaceScript(script);
        target.Quests().OnNewGameStarted();
    }
};
