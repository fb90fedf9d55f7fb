// The quest window's worlds: QuestWorlds with six quests of 60 s, "Quest_0" to "Quest_5" (each
// with the Normal icon "Icon_Quest_<n>" and the reward icon "Reward_Quest_<n>"), run by
// behaviours the test answers for, and a HUD over a program's client of the first world whose
// active player is seat 0 on team 0. The world sends its game signals; a test schedules the quests
// it needs and starts and finishes them by hand.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/NecromancerQuestDef.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Support/FakeMatchClient.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/QuestWorlds.h"
#include "Support/RecordingQuestBehavior.h"

#include <array>
#include <cstdint>
#include <string>

class QuestWindowWorlds : public QuestWorlds
{
protected:
    static constexpr int32_t kQuestCount = 6;

    QuestWindowWorlds()
        : QuestWorlds(kQuestCount, QuestsText(), {"Quest_0", "Quest_1", "Quest_2", "Quest_3", "Quest_4", "Quest_5"})
    {
        client.activePlayerIndex = 0;
        client.activeTeamIndex = 0;
        client.shouldSendGameSignals = true;
        world.SetWorldClient(&client, nullptr);
        matchClient.world = &world;
        matchClient.activePlayerIndex = 0;
        matchClient.activeTeamIndex = 0;
    }
    ~QuestWindowWorlds() override
    {
        for (EntityList::ConstIterator quest = world.Quests().Quests().Begin(); quest != world.Quests().Quests().End();
             ++quest)
            (*quest)->IQuest()->SetBehavior(nullptr);
        matchClient.world = nullptr;
        world.SetWorldClient(nullptr, nullptr);
    }

    static std::string QuestName(int32_t index) { return "Quest_" + std::to_string(index); }

    // The first count quests join the schedule of a match of maxCount quests.
    void Schedule(int32_t count, int32_t maxCount)
    {
        WorldQuests& quests = world.Quests();
        EntityDefIdList ids;
        for (int32_t i = 0; i < count; ++i)
            ids.ids.PushBack(Named(QuestName(i).c_str()));
        quests.SetMaxQuestCount(count);
        quests.CreateQuestsInOrder(ids);
        quests.SetMaxQuestCount(maxCount);
        for (int32_t i = 0; i < quests.Quests().Count(); ++i)
        {
            Entity* quest = quests.Quests().GetAt(i);
            behaviors[i].Attach(quest);
            quest->IQuest()->SetBehavior(&behaviors[i]);
        }
    }

    // The quest at the schedule's current index starts now.
    Entity* StartCurrentQuest()
    {
        WorldQuests& quests = world.Quests();
        Entity* quest = quests.Quests().GetAt(quests.CurrentQuestIndex());
        quests.StartQuest(quest);
        return quest;
    }

    // The running quest ends with the winner (-1 for none).
    void FinishActiveQuest(int32_t winner)
    {
        Entity* quest = world.Quests().ActiveQuest();
        if (quest == nullptr)
            return;
        quest->IQuest()->winningTeamIndex = winner;
        world.Quests().FinishActiveQuest();
    }

    FakeMatchClient matchClient;
    Hud hud{&matchClient};
    std::array<RecordingQuestBehavior, kQuestCount> behaviors;

private:
    static std::string QuestsText()
    {
        std::string text;
        for (int32_t i = 0; i < kQuestCount; ++i)
        {
            const std::string name = QuestName(i);
            std::string quest = QuestEntityText(name.c_str(), "Necromancer", 0, -1, 60.0f);
            Replace(quest, "Normal \"\"", "Normal \"Icon_" + name + "\"");
            Replace(quest, "name \"\"", "name \"" + name + "_Name\"");
            Replace(quest, "rewardSummaryIcon \"\"", "rewardSummaryIcon \"Reward_" + name + "\"");
            text += quest + EmptyTypeRecord<NecromancerQuestDef>("necromancerQuestDef");
        }
        return text;
    }
    static void Replace(std::string& text, const std::string& from, const std::string& to)
    {
        const size_t at = text.find(from);
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
    }
};
