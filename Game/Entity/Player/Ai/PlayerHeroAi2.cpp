#include "Game/Entity/Player/Ai/PlayerHeroAi2.h"

#include "Core/Utility/Output.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/Mission.h"
#include "Game/World/Entities/WorldEntities.h"

namespace
{
// An item definition counts by its index; none by 0.
uint32_t DefIdTerm(const EntityDefId& id)
{
    if (id.IsEmpty())
        return 0u;
    return static_cast<uint32_t>(id.ResolvedIndex(false));
}
} // namespace

PlayerHeroAi2::PlayerHeroAi2(Entity* owner)
    : owner(owner)
    , moveToPositionMissionAi(owner)
    , moveToUnitMissionAi(owner)
    , attackUnitMissionAi(owner)
    , pickUpUnitMissionAi(owner)
    , captureMissionAi(owner)
    , laneMissionAi(owner)
{
}

void PlayerHeroAi2::Read(Archive& archive)
{
    // A player archived on its own, outside a world state, has no bot: the bot's references and
    // draws mean something only inside a world.
    if (archive.TagPtr() == nullptr)
        return;
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (!ASSERT(entities != NULL))
        return;
    archive.ReadInt("_playerAiDifficulty", playerAiDifficulty, IntFormat::InRange(-1, kPlayerAiDifficultyCount - 1));
    entities->ReadEntityReference(archive, "mission", &mission, EntityType::Mission);
    archive.ReadObject("missionObjective", missionObjective);
    archive.ReadObject("moveToPositionMissionAi", moveToPositionMissionAi);
    archive.ReadObject("moveToUnitMissionAi", moveToUnitMissionAi);
    archive.ReadObject("attackUnitMissionAi", attackUnitMissionAi);
    archive.ReadObject("pickUpUnitMissionAI", pickUpUnitMissionAi);
    archive.ReadObject("captureMissionAi", captureMissionAi);
    archive.ReadObject("laneMissionAi", laneMissionAi);
    archive.ReadObject("nearbyUnits", nearbyUnits);
    archive.ReadField("nextItemToBuy", nextItemToBuy);
    archive.ReadInt("itemGuideIndex", itemGuideIndex);
    archive.ReadInt("glyphPairIndex", glyphPairIndex);
}

void PlayerHeroAi2::Write(Archive& archive)
{
    // A player archived on its own, outside a world state, has no bot: the bot's references and
    // draws mean something only inside a world.
    if (archive.TagPtr() == nullptr)
        return;
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (!ASSERT(entities != NULL))
        return;
    archive.WriteInt("_playerAiDifficulty", playerAiDifficulty, IntFormat::InRange(-1, kPlayerAiDifficultyCount - 1));
    entities->WriteEntityReference(archive, "mission", &mission);
    archive.WriteObject("missionObjective", missionObjective);
    archive.WriteObject("moveToPositionMissionAi", moveToPositionMissionAi);
    archive.WriteObject("moveToUnitMissionAi", moveToUnitMissionAi);
    archive.WriteObject("attackUnitMissionAi", attackUnitMissionAi);
    archive.WriteObject("pickUpUnitMissionAI", pickUpUnitMissionAi);
    archive.WriteObject("captureMissionAi", captureMissionAi);
    archive.WriteObject("laneMissionAi", laneMissionAi);
    archive.WriteObject("nearbyUnits", nearbyUnits);
    archive.WriteField("nextItemToBuy", nextItemToBuy);
    archive.WriteInt("itemGuideIndex", itemGuideIndex);
    archive.WriteInt("glyphPairIndex", glyphPairIndex);
}

void PlayerHeroAi2::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = static_cast<uint32_t>(playerAiDifficulty);
    sum += mission != nullptr ? static_cast<uint32_t>(mission->GetId()) : 0u;
    int32_t part = 0;
    missionObjective.GetChecksum(part);
    sum += static_cast<uint32_t>(part);
    // The mission objects add 0: they keep no state.
    nearbyUnits.GetChecksum(part);
    sum += static_cast<uint32_t>(part);
    sum += DefIdTerm(nextItemToBuy);
    sum += static_cast<uint32_t>(itemGuideIndex);
    sum += static_cast<uint32_t>(glyphPairIndex);
    checksum = static_cast<int32_t>(sum);
}

void PlayerHeroAi2::SetMission(Entity* newMission)
{
    if (newMission == mission)
        return;
    mission = newMission;
    missionObjective.Reset();
}

void PlayerHeroAi2::SetMissionObjective(Entity* fromMission, const MissionObjective& objective)
{
    if (!ASSERT_AS(fromMission == mission, "mission == _mission"))
        return;
    if (objective == missionObjective)
        return;
    missionObjective = objective;
}

namespace
{
// The behaviour of a mission entity; null for none, or for a type whose class the program lacks.
Mission* BehaviourOf(const Entity* missionEntity)
{
    const IMission* part = missionEntity != nullptr ? missionEntity->IMission() : nullptr;
    return part != nullptr ? part->_mission : nullptr;
}

// The unit leaves the mission when it is a hero that the mission holds.
void DisbandHeroOfMission(Mission& behaviour, const Entity* missionEntity, Entity& unit)
{
    if (UnitHasTrait(&unit, UnitTrait::Hero) && AiHelper::GetMissionFromUnitsPlayer(unit) == missionEntity)
        behaviour.DisbandUnit(unit);
}
} // namespace

void PlayerHeroAi2::OnUnitKilled(Entity& unit)
{
    DisbandFromMission(unit, false);
    nearbyUnits.Forget(&unit);
}

void PlayerHeroAi2::OnUnitReleased(Entity& unit)
{
    // The objective would otherwise name a unit that no longer exists.
    if (missionObjective.targetUnit == &unit || missionObjective.targetUnits.Contains(&unit))
        missionObjective.Reset();
    DisbandFromMission(unit, true);
    nearbyUnits.Forget(&unit);
}

void PlayerHeroAi2::OnHeroAiDisabled(Entity& playerHero)
{
    Entity* current = mission;
    Mission* behaviour = BehaviourOf(current);
    if (behaviour == nullptr)
        return;
    behaviour->OnHeroAiDisabled(playerHero);
    DisbandHeroOfMission(*behaviour, current, playerHero);
}

void PlayerHeroAi2::DisbandFromMission(Entity& unit, bool released)
{
    // The mission's own notice may already let the hero go and so change the bot's mission.
    Entity* current = mission;
    Mission* behaviour = BehaviourOf(current);
    if (behaviour == nullptr)
        return;
    if (released)
        behaviour->OnUnitReleased(unit);
    else
        behaviour->OnUnitKilled(unit);
    DisbandHeroOfMission(*behaviour, current, unit);
}
