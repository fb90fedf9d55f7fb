/*
 * Collects the bounty point changes a player earns, one record per reason, each worth one point.
 * AddMatchWinChanges and AddQuestWinChange get a fresh record from AddChange and fill in the
 * detail that belongs to its type, so the order of the calls is the order of the list. That order
 * matters to the checksum, which weights each record by its position.
 */
#include "Game/Entity/Player/PlayerBountyPointChanges.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"

PlayerBountyPointChanges::PlayerBountyPointChanges(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerBountyPointChanges)

template <typename Io>
void PlayerBountyPointChanges::Visit(Io& io)
{
    io.DynamicList("changeCount", "change", changes);
}

void PlayerBountyPointChanges::GetChecksum(int32_t& checksum) const
{
    // Only the delta and the type count, not the names or the match type. At index 1 a delta of 1
    // gives 1 x 2 + 1 = 3 and a type of value 2 gives 2 x 2 + 1 = 5, together 8.
    uint32_t sum = 0;
    for (int32_t i = 0; i < changes.Count(); ++i)
    {
        const uint32_t index = static_cast<uint32_t>(i);
        const Qor::BountyPointChange& change = changes[i];
        sum += static_cast<uint32_t>(change.pointDelta) * (index + 1u) + index;
        sum += static_cast<uint32_t>(change.pointType) * (index + 1u) + index;
    }
    checksum = static_cast<int32_t>(sum);
}

Qor::BountyPointChange& PlayerBountyPointChanges::AddChange(Qor::BountyPointType type)
{
    // The reference leads to the record inside the list, so callers fill it at once, before they
    // add another.
    Qor::BountyPointChange& change = changes.PushBack(Qor::BountyPointChange());
    change.pointDelta = 1;
    change.pointType = type;
    return change;
}

void PlayerBountyPointChanges::AddMatchWinChanges(bool won, int32_t matchType)
{
    ASSERT_AS(FindFirstChangeIndexWithBountyPointType(Qor::BountyPointType::MatchWin) == -1,
              "FindFirstChangeIndexWithBountyPointType(Qor::BountyPointType::MatchWin) == -1");
    if (!won || matchType == -1 || matchType == 0)
        return;
    // The match record comes first and does not depend on a hero. A win with a hero of two
    // strengths and a valid attack type gives four records: match, strength, strength, attack
    // type.
    AddChange(Qor::BountyPointType::MatchWin).matchType = static_cast<Qor::MatchType>(matchType);
    const Entity* hero = thisEntity->IPlayer()->avatar.Hero();
    if (hero == nullptr || hero->IUnit() == nullptr)
        return;
    const UnitHeroDef& heroDef = hero->IUnit()->Def()->hero;
    for (const UnitHeroStrengthDef& strength : heroDef.strengths)
        AddChange(Qor::BountyPointType::HeroStrengthTypeWin).heroStrengthType.Append(ToString(strength.type));
    if (!ASSERT_AS(heroDef.attackType != HeroAttackType::Invalid, "attackType != HeroAttackType::Invalid"))
        return;
    AddChange(Qor::BountyPointType::HeroAttackTypeWin).heroAttackType.Append(ToString(heroDef.attackType));
}

void PlayerBountyPointChanges::AddQuestWinChange(const Entity& quest)
{
    AddChange(Qor::BountyPointType::QuestWin).questName.Append(quest.Def()->entityDefId.GetName());
}

int32_t PlayerBountyPointChanges::FindFirstChangeIndexWithBountyPointType(Qor::BountyPointType type) const
{
    for (int32_t i = 0; i < changes.Count(); ++i)
    {
        if (changes[i].pointType == type)
            return i;
    }
    return -1;
}
