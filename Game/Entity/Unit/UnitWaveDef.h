// The wave part of a unit definition ("wave"): an invisible unit that organises up to 25 members
// in formation. A wave without members is filled later through UnitWave::AddUnit.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/UnitWaveUnitDef.h"

#include <cstdint>

class EntityDef;

class UnitWaveDef : public Archivable
{
public:
    static constexpr int32_t kMaxUnitDefCount = 25;

    // "isWave", then only when set "unitDefCount" (at most 25) and each "unitDef".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Resolves the members' ids, reporting those that name no definition.
    void Validate(const EntityDef* requestingDef) const;

    bool isWave = false;
    FixedVector<UnitWaveUnitDef, kMaxUnitDefCount> unitDefs;

private:
    template <typename Io>
    void Visit(Io& io);
};
