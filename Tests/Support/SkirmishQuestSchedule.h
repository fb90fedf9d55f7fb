// The lane game's quest schedule on the ability test worlds: quests A, B and C in list order, two
// of them at the start, and Test_Boon as the victory ability, with three levels and a use that
// runs for a few ticks, cast at team 1's sanctuary.
#pragma once

#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/Script/SkirmishWorldScript.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/ShippedWorldConst.h"
#include "Support/TimedTestAbility.h"

#include <cstdint>
#include <string>
#include <vector>

class SkirmishQuestSchedule : public AbilityUnitWorld
{
protected:
    SkirmishQuestSchedule()
        : AbilityUnitWorld({QuestEntityText("Quest_A", "HauntedMinions", 0, -1, 0.0f) +
                                EmptyTypeRecord<HauntedMinionsQuestDef>("hauntedMinionsQuestDef"),
                            QuestEntityText("Quest_B", "HauntedMinions", 0, -1, 0.0f) +
                                EmptyTypeRecord<HauntedMinionsQuestDef>("hauntedMinionsQuestDef"),
                            QuestEntityText("Quest_C", "HauntedMinions", 0, -1, 0.0f) +
                                EmptyTypeRecord<HauntedMinionsQuestDef>("hauntedMinionsQuestDef")})
    {
        LoadShippedWorldConst(systems);
        IAbilityDef& victory = AbilityDef("Test_Boon");
        victory.context = AbilityContext::WorldScript;
        victory.levelCount = 3;
        GiveTimedTestAction(victory, AbilityTiming{5.0f, 0.02f, 0.02f, 0.05f});
        Proxy("Test_Plain")->IUnit()->Def()->traits.Set(UnitTrait::Sanctuary, true);
        for (World* each : {&server, &client})
        {
            auto* script = new SkirmishWorldScript();
            SkirmishWorldScriptDef& def = script->Def();
            def.quests.initialQuestCount = 2;
            def.quests.questVictoryAbility.SetName("Test_Boon");
            for (const char* name : {"Quest_A", "Quest_B", "Quest_C"})
            {
                EntityDefId id;
                id.SetName(name);
                def.quests.availableQuests.ids.PushBack(id);
            }
            script->ResolveReferences("Test_Skirmish");
            each->ReplaceScript(script);
            CreateUnit(*each, "Test_Plain", -1, 1);
            each->Quests().SetMaxQuestCount(def.quests.initialQuestCount);
            each->Quests().CreateQuestsInOrder(def.quests.availableQuests);
        }
    }

    // Runs the next scheduled quest and ends it with the winner.
    static void RunQuest(World& target, int32_t winningTeamIndex)
    {
        World::RandModifiableScope simulating(target);
        WorldQuests& quests = target.Quests();
        Entity* quest = quests.Quests().GetAt(quests.CurrentQuestIndex());
        quests.StartQuest(quest);
        quest->IQuest()->winningTeamIndex = winningTeamIndex;
        quests.FinishActiveQuest();
    }

    // The levels of the world's ability agents of the team, in creation order.
    static std::vector<int32_t> AgentLevels(const World& target, int32_t teamIndex)
    {
        std::vector<int32_t> levels;
        const EntityList& units = target.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            const IUnit& unit = *(*i)->IUnit();
            if (std::string((*i)->Def()->entityDefId.GetName()) == "Agent_WorldAbility" &&
                unit.ownership.TeamIndex() == teamIndex)
                levels.push_back(unit.experience.Level());
        }
        return levels;
    }
};
