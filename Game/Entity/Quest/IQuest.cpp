#include "Game/Entity/Quest/IQuest.h"

#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

IQuest::IQuest(Entity* thisEntity, const IQuestDef& def)
    : thisEntity(thisEntity)
    , def(def)
{
}

IQuest::~IQuest()
{
    ASSERT_AS(behavior == NULL, "quest == NULL");
}

void IQuest::Read(Archive& archive)
{
    if (state == QuestState::Invalid)
        CreateBehavior();
    if (behavior != nullptr)
        behavior->Read(archive);
    archive.ReadInt("questLevel", questLevel);
    archive.ReadFloat("startTime", startTime);
    int32_t stateValue = static_cast<int32_t>(state);
    archive.ReadInt("state", stateValue, IntFormat::InRange(0, 2));
    state = static_cast<QuestState>(stateValue);
    archive.ReadInt("winningTeamIndex", winningTeamIndex);
    ReadFixedArray(archive, "didPlayerParticipateCount", "didPlayerParticipate", didPlayerParticipate);
}

void IQuest::Write(Archive& archive)
{
    if (behavior != nullptr)
        behavior->Write(archive);
    archive.WriteInt("questLevel", questLevel);
    archive.WriteFloat("startTime", startTime);
    const int32_t stateValue = static_cast<int32_t>(state);
    archive.WriteInt("state", stateValue, IntFormat::InRange(0, 2));
    archive.WriteInt("winningTeamIndex", winningTeamIndex);
    WriteFixedArray(archive, "didPlayerParticipateCount", "didPlayerParticipate", didPlayerParticipate);
}

void IQuest::GetChecksum(int32_t& checksum) const
{
    int32_t behaviorChecksum = 0;
    if (behavior != nullptr)
        behavior->GetChecksum(behaviorChecksum);
    const uint32_t sum = static_cast<uint32_t>(behaviorChecksum) + static_cast<uint32_t>(questLevel) +
                         ComputeFletcher32(startTime) + static_cast<uint32_t>(state) +
                         static_cast<uint32_t>(winningTeamIndex) + ComputeContainerChecksum(didPlayerParticipate);
    checksum = static_cast<int32_t>(sum);
}

void IQuest::CreateBehavior()
{
    ASSERT_AS(behavior == NULL, "quest == NULL");
    state = QuestState::Inactive;
}

void IQuest::Start(float now)
{
    state = QuestState::Active;
    winningTeamIndex = -1;
    startTime = now;
    for (int32_t i = 0; i < kPlayerCount; ++i)
        didPlayerParticipate[i] = false;
    if (behavior != nullptr)
        behavior->Start();
}

void IQuest::Complete()
{
    if (behavior != nullptr)
        behavior->OnFinished();
    World* world = thisEntity->World();
    const Entity* team =
        winningTeamIndex != -1 && world != nullptr ? world->Teams().GetTeam(winningTeamIndex) : nullptr;
    if (team != nullptr)
    {
        const ITeam& winners = *team->ITeam();
        for (int32_t i = 0; i < winners.GetPlayerCount(); ++i)
        {
            Entity* player = winners.GetPlayer(i);
            if (player == nullptr || player->IPlayer() == nullptr)
                continue;
            if (world->GetScript() != nullptr)
                world->GetScript()->AwardAssets(*player, def.assetReward, EconomyReason::ObjectiveIncome, nullptr,
                                                false);
            Entity* hero = player->IPlayer()->avatar.Hero();
            if (hero != nullptr && hero->IUnit() != nullptr)
                hero->IUnit()->buffs.TriggerQuestWon();
            world->Statistics().AddToPlayer(WorldStatisticType::QuestWins, player->IPlayer()->playerIndex, 1.0f);
        }
    }
    state = QuestState::Finished;
}

bool IQuest::HasTimeLimit() const
{
    return def.HasTimeLimit();
}

float IQuest::GetTimeRemaining() const
{
    if (!ASSERT_AS(def.timeLimit > 0.0f, "timeLimit > 0.f"))
        return 0.0f;
    const float now = thisEntity->World() != nullptr ? thisEntity->World()->GetTimeSeconds() : 0.0f;
    const float remaining = def.timeLimit + startTime - now;
    return remaining > 0.0f ? remaining : 0.0f;
}

float IQuest::GetPercentageTimeRemaining() const
{
    if (!ASSERT_AS(def.timeLimit > 0.0f, "timeLimit > 0.f"))
        return 0.0f;
    const float fraction = GetTimeRemaining() / def.timeLimit;
    return fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction);
}

void IQuest::RecordParticipation(int32_t playerIndex)
{
    if (!didPlayerParticipate.IsIndexValid(playerIndex) || didPlayerParticipate[playerIndex])
        return;
    World* world = thisEntity->World();
    if (world != nullptr)
        world->Statistics().AddToPlayer(WorldStatisticType::QuestParticipations, playerIndex, 1.0f);
    didPlayerParticipate[playerIndex] = true;
}

bool IQuest::HasParticipantUI() const
{
    return behavior != nullptr && behavior->HasParticipantUI();
}

bool IQuest::IsParticipant(int32_t playerIndex) const
{
    if (!ASSERT(HasParticipantUI()))
        return false;
    return behavior->IsParticipant(playerIndex);
}
