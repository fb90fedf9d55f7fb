// One resource slot of a cached unit state: its type and the points it had.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Ability/AbilityEnums.h"

class WorldActionCachedResourceState : public Archivable, public Checksummable
{
public:
    // "type", "totalMaxPoints", "bonusMaxPoints", "currentPoints".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The type plus the Fletcher-32 of each of the three floats, wrapping at 32 bits.
    void GetChecksum(int32_t& checksum) const override;

    bool operator==(const WorldActionCachedResourceState& rhs) const;

    // Invalid for a slot the unit does not have.
    AbilityResourceType type = AbilityResourceType::Invalid;
    float totalMaxPoints = 0.0f;
    float bonusMaxPoints = 0.0f;
    float currentPoints = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
