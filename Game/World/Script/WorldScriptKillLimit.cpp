/*
 * Tracks one team's progress towards a kill limit, met either by the death of one labelled enemy
 * unit or by enough kills of units with a given trait. Start finds the labelled unit, CountKill
 * then takes each kill and answers whether the limit is met, and TakeWarningTeam names a team to
 * warn once. The target is held as a plain pointer, so OnUnitReleased must hear of a unit's
 * release before the pointer is used again.
 */
#include "Game/World/Script/WorldScriptKillLimit.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Damage/UnitDamage.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/Script/WorldScriptKillLimitDef.h"
#include "Game/World/World.h"
#include "Game/World/WorldTeams.h"

#include <cstring>

WorldScriptKillLimit::WorldScriptKillLimit(const WorldScript* worldScript, const WorldScriptKillLimitDef* def,
                                           int32_t teamIndex)
    : worldScript(worldScript)
    , def(def)
    , teamIndex(teamIndex)
{
}

void WorldScriptKillLimit::Start()
{
    if (!ASSERT_AS(worldScript != NULL, "_worldScript != NULL") || !ASSERT_AS(def != NULL, "_def != NULL") ||
        !ASSERT_AS(teamIndex != -1, "_teamIndex != -1"))
        return;
    // These three checks expect a fresh limit; they neither reset old values nor stop the start.
    ASSERT_AS(killCount == 0, "_killCount == 0");
    ASSERT_AS(!majorAlertSpawned, "!_majorAlertSpawned");
    ASSERT_AS(labeledTarget == NULL, "_labeledTarget == NULL");
    if (def->killFilterType != WorldScriptKillLimitFilterType::ScriptLabel)
        return;
    const Entity* enemyTeam = worldScript->GetWorld()->Teams().GetOtherTeam(teamIndex);
    if (!ASSERT(enemyTeam != NULL))
        return;
    const EntityList& units = enemyTeam->ITeam()->Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        const UnitMetaData* spawnRecord = (*i)->IUnit() != nullptr ? (*i)->IUnit()->MetaData() : nullptr;
        if (spawnRecord != nullptr && std::strcmp(spawnRecord->scriptLabel, def->filterScriptLabel) == 0)
        {
            // The first match in list order becomes the target, and later units with the same
            // label are ignored. Without a match it stays null and no kill can equal it.
            labeledTarget = *i;
            return;
        }
    }
}

bool WorldScriptKillLimit::CountKill(const Entity& killedUnit, const Entity* creditedKiller)
{
    switch (def->killFilterType)
    {
    case WorldScriptKillLimitFilterType::ScriptLabel:
        // Identity decides, not the label, and the credited killer plays no part: the target's
        // death counts even when nobody is credited.
        return &killedUnit == labeledTarget;
    case WorldScriptKillLimitFilterType::UnitTraits:
        // A kill without credit returns false even if the threshold has already been reached.
        if (creditedKiller == nullptr || killedUnit.IUnit() == nullptr)
            return false;
        if (killedUnit.IUnit()->traits.HasTraitWithoutSuppression(def->filterUnitTrait))
            ++killCount;
        // With a threshold of 3, the third matching kill returns true, and so does every later
        // credited unit kill, with or without the trait.
        return killCount >= def->killThreshold;
    case WorldScriptKillLimitFilterType::Invalid:
        break;
    }
    return false;
}

int32_t WorldScriptKillLimit::TakeWarningTeam()
{
    if (majorAlertSpawned)
        return -1;
    int32_t alertTeam = -1;
    switch (def->killFilterType)
    {
    case WorldScriptKillLimitFilterType::ScriptLabel:
        if (labeledTarget != nullptr &&
            labeledTarget->IUnit()->damage.GetHitPointFraction() <= def->warningHitPointPercentThreshold)
        {
            const Entity* opponent = worldScript->GetWorld()->Teams().GetOtherTeam(teamIndex);
            // The target stands on the other team, so its owner is the one warned; with trait
            // kills it is this limit's own team.
            if (opponent != nullptr)
                alertTeam = opponent->ITeam()->teamIndex;
        }
        break;
    case WorldScriptKillLimitFilterType::UnitTraits:
        if (killCount >= def->warningKillCountThreshold)
            alertTeam = teamIndex;
        break;
    case WorldScriptKillLimitFilterType::Invalid:
        ASSERT(false);
        break;
    }
    // The flag is set only when a team was found, so a missing opponent leaves the warning
    // available for a later call.
    if (alertTeam != -1)
        majorAlertSpawned = true;
    return alertTeam;
}

void WorldScriptKillLimit::OnUnitReleased(const Entity& unit)
{
    // Left in place, the pointer would dangle, and the hit point check and GetChecksum would read
    // through it.
    if (labeledTarget == &unit)
        labeledTarget = nullptr;
}

int32_t WorldScriptKillLimit::GetKillCount() const
{
    ASSERT_AS(def->killFilterType == WorldScriptKillLimitFilterType::UnitTraits,
              "_def->_killFilterType == WorldScriptKillLimitFilterType::UnitTraits");
    return killCount;
}

Entity* WorldScriptKillLimit::GetLabeledTarget() const
{
    ASSERT_AS(def->killFilterType == WorldScriptKillLimitFilterType::ScriptLabel,
              "_def->_killFilterType == WorldScriptKillLimitFilterType::ScriptLabel");
    return labeledTarget;
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(WorldScriptKillLimit)

template <typename Io>
void WorldScriptKillLimit::Visit(Io& io)
{
    io.Int("killCount", killCount);
    WorldEntities* entities = io.Entities();
    // The target is stored as an entity reference, which needs the world's entities to be
    // resolved; a raw pointer would mean nothing after loading.
    if (ASSERT(entities != NULL))
        io.EntityReferenceOrClear(*entities, "labeledTarget", &labeledTarget, EntityType::Unit);
    io.Int("initialLabeledTargetCount", initialLabeledTargetCount);
    io.Bool("majorAlertSpawned", majorAlertSpawned);
}

void WorldScriptKillLimit::GetChecksum(int32_t& checksum) const
{
    // The id is used because a pointer's value differs between processes. Example: 2 kills, target
    // id 40, an initial count of 0 and a warning given sum to 43.
    const int32_t targetId = labeledTarget != nullptr ? labeledTarget->GetId() : 0;
    checksum = killCount + targetId + initialLabeledTargetCount + (majorAlertSpawned ? 1 : 0);
}
