// The quest worlds of one quest type's tests: the quest "name" on "Fen" with the map's points and
// point groups given as lists, heroes at the seats a test lists and a sanctuary a side for the
// abilities the quest casts, and the steps those tests share.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/QuestInstructionStates.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/World/WorldPoints.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/QuestRecordText.h"
#include "Support/QuestWorlds.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ShippedWorldConst.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

struct QuestPlace
{
    const char* name;
    float x;
    float z;
    // About the up axis.
    float turn = 0.0f;
};

struct QuestPointGroup
{
    const char* name;
    std::vector<const char*> pointNames;
};

inline std::string WorldPointsText(const std::vector<QuestPlace>& places)
{
    WorldPoints points;
    for (const QuestPlace& place : places)
    {
        WorldPoint point;
        point.name = place.name;
        point.position = Vector2(place.x, place.z);
        if (place.turn != 0.0f)
            point.rotation.SetRotationY(place.turn);
        points.Add(point);
    }
    return "TXT\r\nversionNumber 0\r\n" + RoundTrip::Write(RoundTrip::Form::Text, points);
}

inline std::string WorldPointGroupsText(const std::vector<QuestPointGroup>& list)
{
    WorldPointGroups groups;
    for (const QuestPointGroup& each : list)
    {
        WorldPointGroup group;
        group.name = each.name;
        for (const char* pointName : each.pointNames)
            group.pointNames.PushBack(pointName);
        groups.Add(group);
    }
    return "TXT\r\nversionNumber 0\r\n" + RoundTrip::Write(RoundTrip::Form::Text, groups);
}

template <typename Behaviour>
class QuestTypeWorlds : public QuestWorlds
{
protected:
    // questText: the quest's whole entity text; heroSeats: (seat, team) pairs.
    QuestTypeWorlds(const char* name, const std::string& questText, const std::vector<QuestPlace>& places,
                    const std::vector<QuestPointGroup>& groups,
                    const std::vector<std::pair<int32_t, int32_t>>& heroSeats)
        : QuestWorlds(1, questText, {name}, WorldPointsText(places), WorldPointGroupsText(groups))
        , questName(name)
    {
        LoadShippedWorldConst(systems);
        for (World* each : {&world, &other})
        {
            for (const auto& [seat, team] : heroSeats)
                AddHeroPlayer(*each, seat, team);
            CreateUnit(*each, "Sanctuary_Highmoor", 0, Vector3(1.0f, 0.0f, 1.0f));
            CreateUnit(*each, "Sanctuary_Highmoor", 1, Vector3(15.0f, 0.0f, 15.0f));
        }
    }

    // The statuses of the quest's instructions, primary then secondary, by name.
    static std::vector<std::string> InstructionStatuses(const Behaviour& quest)
    {
        const QuestInstructionStates states = quest.GetInstructionStates();
        std::vector<std::string> statuses;
        for (const QuestInstructionState& line : states.primary)
            statuses.push_back(ToString(line.statusType));
        for (const QuestInstructionState& line : states.secondary)
            statuses.push_back(ToString(line.statusType));
        return statuses;
    }

    // Places the quest and runs the world up to its start at 10 s.
    Behaviour& StartQuest(World& target)
    {
        target.Quests().SetMaxQuestCount(1);
        target.Quests().CreateQuestsInOrder(Ids({questName}));
        RunTickAt(target, 1001);
        EXPECT_NE(target.Quests().ActiveQuest(), nullptr);
        return Behavior(target);
    }

    static Behaviour& Behavior(World& target)
    {
        return *static_cast<Behaviour*>(target.Quests().Quests().First()->IQuest()->Behavior());
    }

    static IQuest& QuestOf(World& target) { return *target.Quests().Quests().First()->IQuest(); }

    static Entity* Hero(World& target, int32_t playerIndex)
    {
        return target.Players().GetPlayer(playerIndex)->IPlayer()->avatar.Hero();
    }

    static Entity* CreateUnit(World& target, const char* name, int32_t teamIndex, const Vector3& position)
    {
        CreateUnitParams params(Named(name).GetProxyUnit(), position, Matrix33());
        params.teamIndex = teamIndex;
        World::RandModifiableScope simulating(target);
        return target.Entities().CreateUnit(params);
    }

    static void PickUp(World& target, Entity& unit, Entity& hero)
    {
        World::RandModifiableScope simulating(target);
        unit.IUnit()->pickUp.PickUp(hero);
    }

    // As a finished capture does: the unit joins the capturer's side, then the quests hear of it.
    static void Capture(World& target, Entity& unit, Entity& capturer)
    {
        World::RandModifiableScope simulating(target);
        const int32_t previous = unit.IUnit()->ownership.TeamIndex();
        if (previous != capturer.IUnit()->ownership.TeamIndex())
            unit.IUnit()->ownership.SetTeamIndex(capturer.IUnit()->ownership.TeamIndex());
        target.Quests().OnUnitCaptured(previous, unit, capturer);
    }

    // The world's ability agents of the side: one per ability the quest cast for it.
    static int32_t AgentsOfTeam(const World& target, int32_t teamIndex)
    {
        int32_t count = 0;
        const EntityList& units = target.Entities().EntitiesOfType(EntityType::Unit);
        for (EntityList::ConstIterator unit = units.Begin(); unit != units.End(); ++unit)
            if (std::string((*unit)->Def()->entityDefId.GetName()) == "Agent_WorldAbility" &&
                (*unit)->IUnit()->ownership.TeamIndex() == teamIndex)
                ++count;
        return count;
    }

    static std::vector<GameSignal> MajorAlerts(const RecordingGameSlots& slots)
    {
        std::vector<GameSignal> alerts;
        for (const GameSignal& signal : slots.signals)
            if (signal.type == GameSignalType::ShowMajorAlert)
                alerts.push_back(signal);
        return alerts;
    }

    static Vector3 PositionOf(const Entity* unit) { return unit->IUnit()->basis.Basis().position; }

    const char* questName;
};

// The shipped skirmish with a hero a side: seat 0 on team 0, seat 1 on team 1.
class QuestSkirmishMatch : public HighmoorMatch
{
protected:
    QuestSkirmishMatch()
        : HighmoorMatch("Highmoor_Skirmish")
    {
        AddHeroPlayer(world, 0, 0);
        AddHeroPlayer(world, 1, 1);
    }
};
