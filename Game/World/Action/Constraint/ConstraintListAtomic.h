// The base of And and Or: two to five nested constraints, owned, under "constraintCount". A count
// outside that range is reported; no more than five records are read.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/World/Action/WorldActionConstraint.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"

#include <cstdint>

class ConstraintListAtomic : public WorldActionConstraintAtomic
{
public:
    static constexpr int32_t MaxConstraintCount = 5;
    static constexpr int32_t MinConstraintCount = 2;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // True only when every nested atomic may stand in a use constraint.
    bool IsValidForAbilityConstraint() const override;
    // The nested atomics in order until one answers.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const override;
    // When any nested atomic does (records without one are passed over).
    bool DependsOnChildBuffCount(const WorldActionParams& params) const override;
    // Each nested record; one without an atomic is reported.
    void Validate(const EntityDef& def) const override;

    FixedVector<WorldActionConstraint, MaxConstraintCount> constraints;

private:
    template <typename Io>
    void Visit(Io& io);
};
