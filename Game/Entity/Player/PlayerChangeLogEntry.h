// One change that affected a unit of a player: a damage, heal, buff or debuff, who caused it and
// when. The player's change log keeps these to credit assists.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/Entity/Player/PlayerEnums.h"

#include <cstdint>

class Entity;

class PlayerChangeLogEntry : public Archivable, public Checksummable
{
public:
    // "sourceUnitId", "sourcePlayerIndex", "sourceTeamIndex", "changeType", "timeOfChange",
    // "changeAmount", "damageType", "proxyAbilityUsed", "proxySourceUnit", "targetUnitId".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    // "NULL" for no proxy, else its definition's name, with ":level" for a unit.
    static FixedString<256> DescribeProxy(const Entity* proxy);

    int32_t sourceUnitId = -1;
    int32_t sourcePlayerIndex = -1;
    int32_t sourceTeamIndex = -1;
    PlayerChangeType changeType = PlayerChangeType::Invalid;
    // World time in seconds.
    float timeOfChange = -1.0f;
    float changeAmount = 0.0f;
    DamageType damageType = DamageType::Invalid;
    Entity* proxyAbilityUsed = nullptr;
    Entity* proxySourceUnit = nullptr;
    // The player's unit that was affected.
    int32_t targetUnitId = -1;

private:
    template <typename Io>
    void Visit(Io& io);
};
