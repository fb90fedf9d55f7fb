// How a use of an ability shows on its owner: the effects played when it starts and executes (with
// their critical-attack variants), whether it animates, and when an unused ability counts as idle.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Unit/UnitEffectAliasId.h"

class AbilityEffectsDef : public Archivable
{
public:
    // "firstUseCooldownTime", "hasAnimations" and the four effect alias ids.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool operator==(const AbilityEffectsDef& rhs) const;

    // Seconds; an ability whose last execution lies longer ago counts as idle.
    float firstUseCooldownTime = -1.0f;
    bool hasAnimations = false;
    UnitEffectAliasId startEffectAliasId;
    UnitEffectAliasId startCriticalEffectAliasId;
    UnitEffectAliasId executeEffectAliasId;
    UnitEffectAliasId executeCriticalEffectAliasId;

private:
    template <typename Io>
    void Visit(Io& io);
};
