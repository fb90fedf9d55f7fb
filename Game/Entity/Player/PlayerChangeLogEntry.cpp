#include "Game/Entity/Player/PlayerChangeLogEntry.h"

#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"

void PlayerChangeLogEntry::Read(Archive& archive)
{
    archive.ReadInt("sourceUnitId", sourceUnitId);
    archive.ReadInt("sourcePlayerIndex", sourcePlayerIndex);
    archive.ReadInt("sourceTeamIndex", sourceTeamIndex);
    ReadEnum(archive, "changeType", changeType);
    archive.ReadFloat("timeOfChange", timeOfChange);
    archive.ReadFloat("changeAmount", changeAmount);
    ReadEnum(archive, "damageType", damageType);
    WorldEntities::ReadProxyEntityReference(archive, "proxyAbilityUsed", &proxyAbilityUsed);
    WorldEntities::ReadProxyEntityReference(archive, "proxySourceUnit", &proxySourceUnit);
    archive.ReadInt("targetUnitId", targetUnitId);
}

void PlayerChangeLogEntry::Write(Archive& archive)
{
    archive.WriteInt("sourceUnitId", sourceUnitId);
    archive.WriteInt("sourcePlayerIndex", sourcePlayerIndex);
    archive.WriteInt("sourceTeamIndex", sourceTeamIndex);
    WriteEnum(archive, "changeType", changeType);
    archive.WriteFloat("timeOfChange", timeOfChange);
    archive.WriteFloat("changeAmount", changeAmount);
    WriteEnum(archive, "damageType", damageType);
    WorldEntities::WriteProxyEntityReference(archive, "proxyAbilityUsed", proxyAbilityUsed);
    WorldEntities::WriteProxyEntityReference(archive, "proxySourceUnit", proxySourceUnit);
    archive.WriteInt("targetUnitId", targetUnitId);
}

void PlayerChangeLogEntry::GetChecksum(int32_t& checksum) const
{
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
