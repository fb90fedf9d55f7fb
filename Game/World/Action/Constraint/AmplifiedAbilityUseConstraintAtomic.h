// Holds when one of the three amplified-use states is amplified: those of the source ability's use
// (IsSourceAmplifiedAbilityUse) or of the use that fired the trigger event
// (IsTriggerEventAmplifiedAbilityUse). An index outside 0 to 2 never holds.
#pragma once

#include "Game/Entity/Ability/AbilityAmplifiedUseStates.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"

#include <cstdint>

class AmplifiedAbilityUseConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "amplifiedUseIndex".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool IsValidForAbilityConstraint() const override { return true; }

    int32_t amplifiedUseIndex = -1;

protected:
    bool IsAmplified(const AbilityAmplifiedUseStates& states) const;

private:
    template <typename Io>
    void Visit(Io& io);
};
