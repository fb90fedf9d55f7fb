#include "Game/Entity/Quest/QuestBehavior.h"

#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"
#include "Core/String/DynamicString.h"
#include "Core/String/StringId.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

#include <cstdio>

QuestBehavior::QuestBehavior(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

const BrushId* QuestBehavior::ObjectiveSummaryIcon() const
{
    const IQuest* quest = Quest();
    return quest != nullptr ? &quest->Def().objectiveSummaryIcon : nullptr;
}

IQuest* QuestBehavior::Quest() const
{
    return thisEntity != nullptr ? thisEntity->IQuest() : nullptr;
}

void QuestBehavior::CountText(ValueText& text, int32_t playerIndex) const
{
    text.Format("%d", PerPlayerValue(playerIndex));
}

World* QuestBehavior::GetWorld() const
{
    return thisEntity != nullptr ? thisEntity->World() : nullptr;
}

int32_t QuestBehavior::QuestLevel() const
{
    const IQuest* quest = Quest();
    return quest != nullptr ? quest->questLevel : 0;
}

Entity* QuestBehavior::CreateQuestUnit(const EntityDefId& defId, const Vector3& position, int32_t teamIndex) const
{
    World* world = GetWorld();
    Entity* proxy = defId.IsValid() ? defId.GetProxyUnit() : nullptr;
    if (world == nullptr || proxy == nullptr)
        return nullptr;
    CreateUnitParams params(proxy, position, Matrix33());
    params.teamIndex = teamIndex;
    params.level = QuestLevel();
    return world->Entities().CreateUnit(params);
}

void QuestBehavior::PlayQuestDialog(Entity& unit, UnitDialogType dialogType) const
{
    World* world = GetWorld();
    if (world != nullptr && world->GetWorldClient() != nullptr)
        world->GetWorldClient()->PlayUnitDialog(unit, dialogType);
}

QuestRewardItems QuestBehavior::RewardItemsOf(const EntityDefId& itemDefId)
{
    QuestRewardItems rewards;
    Entity* proxyItem = itemDefId.IsValid() ? itemDefId.GetProxyItem() : nullptr;
    if (proxyItem != nullptr)
        rewards.items.PushBack(proxyItem);
    return rewards;
}

void QuestBehavior::GiveRewardToWinningTeam(const EntityDefId& itemDefId) const
{
    const IQuest* quest = Quest();
    if (quest != nullptr && quest->winningTeamIndex != -1)
        quest->GiveRewardItemToTeam(quest->winningTeamIndex, itemDefId);
}

int32_t QuestBehavior::QuestItemCount(const Entity* player, const EntityDefId& itemDefId)
{
    if (player == nullptr || player->IPlayer() == nullptr)
        return 0;
    const Entity* item = player->IPlayer()->items.questItems.ItemAt(0);
    // Picked-up quest items grow by their carried count, not by shop stacks.
    return item != nullptr && item->IsOfDef(itemDefId) ? item->IItem()->dropOff.TotalCount() : 0;
}

int32_t QuestBehavior::TeamQuestItemCount(int32_t teamIndex, const EntityDefId& itemDefId) const
{
    const World* world = GetWorld();
    const Entity* team =
        world != nullptr && (teamIndex == 0 || teamIndex == 1) ? world->Teams().GetTeam(teamIndex) : nullptr;
    if (team == nullptr || team->ITeam() == nullptr)
        return 0;
    int32_t count = 0;
    for (int32_t i = 0; i < team->ITeam()->GetPlayerCount(); ++i)
        count += QuestItemCount(team->ITeam()->GetPlayer(i), itemDefId);
    return count;
}

void QuestBehavior::FormatTeamSummary(ValueText& text, const StringId& format, const char* value)
{
    DynamicString formatted;
    format.Format(formatted, value);
    text = static_cast<const char*>(formatted);
}
