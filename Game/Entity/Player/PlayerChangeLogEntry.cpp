/*
 * Archives, checksums and describes one change-log entry. Reading and writing share one walk over
 * the fields, so a field added there changes the archived form. The checksum adds up the same ten
 * fields, and a new field needs a term there too if a difference in it is to show.
 */
#include "Game/Entity/Player/PlayerChangeLogEntry.h"

#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(PlayerChangeLogEntry)

template <typename Io>
void PlayerChangeLogEntry::Visit(Io& io)
{
    io.Int("sourceUnitId", sourceUnitId);
    io.Int("sourcePlayerIndex", sourcePlayerIndex);
    io.Int("sourceTeamIndex", sourceTeamIndex);
    io.Enum("changeType", changeType);
    io.Float("timeOfChange", timeOfChange);
    io.Float("changeAmount", changeAmount);
    io.Enum("damageType", damageType);
    io.ProxyEntityReference("proxyAbilityUsed", proxyAbilityUsed);
    io.ProxyEntityReference("proxySourceUnit", proxySourceUnit);
    io.Int("targetUnitId", targetUnitId);
}

void PlayerChangeLogEntry::GetChecksum(int32_t& checksum) const
{
    // The terms are added unsigned, so a sum past 32 bits wraps around, where signed overflow
    // would be undefined. An id of -1 becomes 4294967295, which takes 1 off the sum: three source
    // fields at -1 add -3 together.
    const uint32_t sum = static_cast<uint32_t>(sourceUnitId) + static_cast<uint32_t>(sourcePlayerIndex) +
                         static_cast<uint32_t>(sourceTeamIndex) + static_cast<uint32_t>(changeType) +
                         ComputeFletcher32(timeOfChange) + ComputeFletcher32(changeAmount) +
                         static_cast<uint32_t>(damageType) + ProxyDefIndexTerm(proxyAbilityUsed) +
                         ProxyDefIndexTerm(proxySourceUnit) + static_cast<uint32_t>(targetUnitId);
    checksum = static_cast<int32_t>(sum);
}

FixedString<256> PlayerChangeLogEntry::DescribeProxy(const Entity* proxy)
{
    FixedString<256> text;
    // A proxy without a definition has no name to read, so it is described like a missing one.
    if (proxy == nullptr || proxy->Def() == nullptr)
    {
        text = "NULL";
        return text;
    }
    const char* name = proxy->Def()->entityDefId.GetName();
    if (proxy->IUnit() != nullptr)
        text.Format("%s:%d", name, UnitLevel(*proxy->IUnit()));
    else
        text.Format("%s", name);
    return text;
}
