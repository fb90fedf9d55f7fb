/*
 * Runs one quest's life around a pluggable behavior: it creates or borrows the behavior, starts
 * it, records participants and, on completion, rewards the winning side. CreateBehavior, Start and
 * Complete move the state to Inactive, Active and Finished in that order. The queries and drawing
 * calls forward to the behavior after checking that it exists, and the drawing calls also require
 * a client world. ownsBehavior decides whether letting go of the behavior hands it back to the
 * entity pool.
 */
#include "Game/Entity/Quest/IQuest.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/BuffEnums.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"

IQuest::IQuest(Entity* thisEntity, const IQuestDef& def)
    : thisEntity(thisEntity)
    , def(def)
{
}

// The behavior is expected to be gone by now; one still attached is reported, then let go here.
IQuest::~IQuest()
{
    if (!ASSERT_AS(behavior == NULL, "quest == NULL"))
        ReleaseBehavior();
}

DEFINE_READ_WRITE_THROUGH_VISIT(IQuest)

template <typename Io>
void IQuest::Visit(Io& io)
{
    // A fresh quest being read needs a behavior first, because the behavior's fields are archived
    // inline ahead of the quest's own. CreateBehavior sets the state to Inactive, which the
    // archived state then replaces.
    if (io.IsReading() && state == QuestState::Invalid && behavior == nullptr)
        CreateBehavior();
    if (behavior != nullptr)
        io.Inline(*behavior);
    io.Int("questLevel", questLevel);
    io.Float("startTime", startTime);
    int32_t stateValue = static_cast<int32_t>(state);
    io.Int("state", stateValue, IntFormat::InRange(0, 2));
    state = static_cast<QuestState>(stateValue);
    io.Int("winningTeamIndex", winningTeamIndex);
    io.Array("didPlayerParticipateCount", "didPlayerParticipate", didPlayerParticipate);
}

void IQuest::GetChecksum(int32_t& checksum) const
{
    int32_t behaviorChecksum = 0;
    if (behavior != nullptr)
        behavior->GetChecksum(behaviorChecksum);
    // Summed as unsigned so that overflow wraps instead of being undefined. A missing behavior
    // contributes zero.
    const uint32_t sum = static_cast<uint32_t>(behaviorChecksum) + static_cast<uint32_t>(questLevel) +
                         ComputeFletcher32(startTime) + static_cast<uint32_t>(state) +
                         static_cast<uint32_t>(winningTeamIndex) + ComputeContainerChecksum(didPlayerParticipate);
    checksum = static_cast<int32_t>(sum);
}

bool IQuest::CreateBehavior()
{
    if (!ASSERT_AS(behavior == NULL, "quest == NULL"))
        ReleaseBehavior();
    if (!ASSERT_AS(def.questType != QuestType::Invalid, "false"))
        return false;
    // Without a pool, or when the pool yields nothing, behavior stays null while the state still
    // becomes Inactive. A true result therefore means that the quest type was valid, not that a
    // behavior exists.
    if (g_entityPool != nullptr)
    {
        behavior = g_entityPool->CreateInternalQuest(def, thisEntity);
        ownsBehavior = behavior != nullptr;
    }
    state = QuestState::Inactive;
    return true;
}

// Attaches a behavior that stays the caller's: ownsBehavior is cleared, so a later release merely
// forgets the pointer. A behavior created through the pool is returned there before it is
// replaced.
void IQuest::SetBehavior(QuestBehavior* newBehavior)
{
    if (ownsBehavior)
        ReleaseBehavior();
    behavior = newBehavior;
    ownsBehavior = false;
}

void IQuest::ReleaseBehavior()
{
    if (ownsBehavior && g_entityPool != nullptr)
        g_entityPool->ReleaseInternalQuest(behavior);
    behavior = nullptr;
    ownsBehavior = false;
}

// The quest's own state is reset before the behavior starts, so the behavior finds an active quest
// with no winner, and participation recorded during its Start is not wiped.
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

// The behavior's OnFinished runs first, while the state is not yet Finished. Set winningTeamIndex
// before that: at -1 the rewards are skipped, but the quest still finishes.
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
            // The asset award and the win statistic go to the player, so they don't depend on a
            // hero; the buff trigger is skipped for a player who has none.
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

float IQuest::GetTimeLimit() const
{
    ASSERT(HasTimeLimit());
    return def.timeLimit;
}

float IQuest::GetTimeRemaining() const
{
    if (!ASSERT_AS(def.timeLimit > 0.0f, "timeLimit > 0.f"))
        return 0.0f;
    const float now = thisEntity->World() != nullptr ? thisEntity->World()->GetTimeSeconds() : 0.0f;
    // With a limit of 60 started at 100, the time 130 leaves 30, while 170 gives -10 and is
    // returned as 0.
    const float remaining = def.timeLimit + startTime - now;
    return remaining > 0.0f ? remaining : 0.0f;
}

// A fraction from 0 to 1 despite the name: 15 seconds left of 60 give 0.25. The upper clamp
// matters when the clock reads earlier than startTime.
float IQuest::GetPercentageTimeRemaining() const
{
    if (!ASSERT_AS(def.timeLimit > 0.0f, "timeLimit > 0.f"))
        return 0.0f;
    const float fraction = GetTimeRemaining() / def.timeLimit;
    return fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction);
}

void IQuest::RecordParticipation(int32_t playerIndex)
{
    // The flag makes repeated calls harmless: the statistic rises once per player until Start
    // clears the flags. An index outside the array, such as -1, is ignored.
    if (!didPlayerParticipate.IsIndexValid(playerIndex) || didPlayerParticipate[playerIndex])
        return;
    World* world = thisEntity->World();
    if (world != nullptr)
        world->Statistics().AddToPlayer(WorldStatisticType::QuestParticipations, playerIndex, 1.0f);
    didPlayerParticipate[playerIndex] = true;
}

// Player indices ordered from the highest value down, built by insertion. A teamIndex of -1 takes
// players of both sides; players whose value is zero or less are left out.
IQuest::PlayerIndices IQuest::GetPlayersSortedByValue(int32_t teamIndex) const
{
    PlayerIndices sorted;
    const World* world = thisEntity->World();
    if (!ASSERT(HasPerPlayerValues()) || world == nullptr)
        return sorted;
    int32_t values[kPlayerCount] = {};
    for (int32_t playerIndex = 0; playerIndex < kPlayerCount; ++playerIndex)
    {
        const Entity* player = world->Players().GetPlayer(playerIndex);
        if (player == nullptr || player->IPlayer() == nullptr ||
            (teamIndex != -1 && player->IPlayer()->teamIndex != teamIndex))
            continue;
        const int32_t value = behavior->PerPlayerValue(playerIndex);
        if (value <= 0)
            continue;
        values[playerIndex] = value;
        int32_t place = 0;
        // Passing over equal values keeps ties in player order. Values 5, 8, 5 for players 0, 1, 2
        // grow the list as 0, then 1 0, then 1 0 2.
        while (place < sorted.Count() && values[sorted[place]] >= value)
            ++place;
        sorted.Insert(playerIndex, place);
    }
    return sorted;
}

int32_t IQuest::GetPerPlayerValue(int32_t playerIndex) const
{
    if (!ASSERT(HasPerPlayerValues()))
        return 0;
    return behavior->PerPlayerValue(playerIndex);
}

const BrushId* IQuest::GetPerPlayerValueIcon() const
{
    if (!ASSERT(HasPerPlayerValues()))
        return nullptr;
    return behavior->PerPlayerValueIcon();
}

bool IQuest::HasPerPlayerValues() const
{
    return behavior != nullptr && behavior->HasPerPlayerValues();
}

bool IQuest::HasParticipantUI() const
{
    return behavior != nullptr && behavior->HasParticipantUI();
}

bool IQuest::IsParticipant(int32_t playerIndex) const
{
    // The assertion also covers the pointer: HasParticipantUI is false without a behavior, so the
    // call below never goes through null.
    if (!ASSERT(HasParticipantUI()))
        return false;
    return behavior->IsParticipant(playerIndex);
}

QuestInstructionStates IQuest::GetInstructionStates() const
{
    const World* world = thisEntity->World();
    if (!ASSERT_AS(world != nullptr && world->GetWorldClient() != nullptr, "thisEntity->WorldClient() != NULL") ||
        behavior == nullptr)
        return QuestInstructionStates();
    return behavior->GetInstructionStates();
}

void IQuest::RenderMinimap(QuestMiniMapMarkers& markers) const
{
    const World* world = thisEntity->World();
    if (!ASSERT_AS(world != nullptr && world->GetWorldClient() != nullptr, "thisEntity->WorldClient() != NULL") ||
        behavior == nullptr)
        return;
    behavior->RenderMinimap(markers);
}

void IQuest::RenderMainViewOverlay(QuestPaintContext& context, Entity* hero, const Rect& area, float layoutScale,
                                   float textScale) const
{
    const World* world = thisEntity->World();
    if (!ASSERT_AS(world != nullptr && world->GetWorldClient() != nullptr, "thisEntity->WorldClient() != NULL") ||
        behavior == nullptr || hero == nullptr)
        return;
    behavior->RenderMainViewOverlay(context, *hero, area, layoutScale, textScale);
}

void IQuest::RenderUnitQuestOverlay(QuestPaintContext& context, Entity* unit, float scale) const
{
    const World* world = thisEntity->World();
    if (!ASSERT_AS(world != nullptr && world->GetWorldClient() != nullptr, "thisEntity->WorldClient() != NULL") ||
        behavior == nullptr || unit == nullptr)
        return;
    // The unit must itself be flagged as having a quest overlay; another unit is reported and
    // nothing is drawn.
    if (!ASSERT_AS(unit->IUnit() != nullptr && unit->IUnit()->quest.HasQuestOverlay(),
                   "unit->IUnit()->quest.HasQuestOverlay()"))
        return;
    behavior->RenderUnitQuestOverlay(context, *unit, scale);
}

void IQuest::RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const
{
    const World* world = thisEntity->World();
    if (!ASSERT_AS(world != nullptr && world->GetWorldClient() != nullptr, "thisEntity->WorldClient() != NULL") ||
        behavior == nullptr)
        return;
    behavior->RenderStatusPanel(panel, painter);
}

void IQuest::GiveRewardItemToTeam(int32_t teamIndex, const EntityDefId& itemDefId) const
{
    World* world = thisEntity->World();
    if (!ASSERT(teamIndex != -1) || world == nullptr)
        return;
    const Entity* team = world->Teams().GetTeam(teamIndex);
    if (team == nullptr || team->ITeam() == nullptr)
        return;
    const ITeam& players = *team->ITeam();
    for (int32_t i = 0; i < players.GetPlayerCount(); ++i)
        GiveRewardItemToPlayer(players.GetPlayer(i), itemDefId);
}

void IQuest::GiveRewardItemToPlayer(Entity* player, const EntityDefId& itemDefId) const
{
    World* world = thisEntity->World();
    if (world == nullptr || player == nullptr || player->IPlayer() == nullptr)
        return;
    Entity* proxyItem = itemDefId.IsValid() ? itemDefId.GetProxyItem() : nullptr;
    // The item's ability belongs to the hero: a player without one gets nothing.
    const Entity* hero = player->IPlayer()->avatar.Hero();
    if (!ASSERT_AS(proxyItem != NULL && hero != NULL, "proxyItem != NULL && itemAbilityOwner != NULL"))
        return;
    // The item is created at the quest's level, in a slot looked up for this same proxy item among
    // the player's items.
    world->Entities().CreateItem(proxyItem, player, player->IPlayer()->items.FindFreeSlot(proxyItem), questLevel);
}

void IQuest::RemoveQuestBuffs(Entity* unit)
{
    if (!ASSERT(unit != NULL) || unit->IUnit() == nullptr)
        return;
    // The trait list is passed as a pointer and a count, so the single trait goes by address with
    // a count of 1; the second list is empty.
    const BuffTrait questTrait = BuffTrait::Quest;
    unit->IUnit()->buffs.MakeDeadBuffsWithTraits(&questTrait, 1, nullptr, 0);
}
