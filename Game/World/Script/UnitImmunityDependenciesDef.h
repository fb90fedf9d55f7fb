// Each team's immunity dependencies, team 0's then team 1's.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/Script/UnitImmunityDependency.h"

#include <cstdint>

class UnitImmunityDependenciesDef : public Archivable
{
public:
    static constexpr int32_t kTeamCount = 2;
    static constexpr int32_t kMaxDependencyCount = 12;
    using Dependencies = FixedVector<UnitImmunityDependency, kMaxDependencyCount>;

    // Per team its count under "team<index>ImmunityDependencyCount", then its dependencies under
    // "immunityDependency".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    FixedArray<Dependencies, kTeamCount> teams;

private:
    template <typename Io>
    void Visit(Io& io);
};
