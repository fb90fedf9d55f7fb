// The unit component (member `autoCastAi`, state key "autoCastAi") that casts the unit's abilities
// by itself when the data of an ability says so for the unit's current stance. The unit AI asks it
// before it would auto-attack; the owner of the stance (a hero's bot) sets it, and the component
// only reads it. The choice of ability and target is made afresh at every request.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Ability/AutoCastStance.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/UnitAiEnums.h"

#include <cstdint>

class AutoCastConditions;
class Entity;
class IUnit;

class UnitAutoCastAi : public Archivable, public Checksummable
{
public:
    UnitAutoCastAi(Entity* thisEntity, IUnit& unit);
    UnitAutoCastAi(const UnitAutoCastAi&) = delete;
    UnitAutoCastAi& operator=(const UnitAutoCastAi&) = delete;

    // "stance", -1 to 7; a number outside is reported and read as None.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The stance's value.
    void GetChecksum(int32_t& checksum) const override { checksum = static_cast<int32_t>(stance); }

    // Tries the unit's castable abilities in a shuffled order until one is ordered; false with the
    // stance Invalid or nothing allowed. isQueued: the order waits behind the others, else it goes
    // in front.
    bool TryAutoCast(bool isQueued);
    bool TryAutoCastAbility(bool isQueued, Entity* ability, AutoAttackPermission permission);
    // The unit the stance's conditions pick for ability, or null: the caster itself when only
    // caster conditions hold; else the current attack target when it qualifies, else the nearest.
    Entity* ChooseAutoCastTarget(const Entity* ability, const AutoCastConditions& conditions,
                                 AutoAttackPermission permission) const;

    AutoCastStance stance = AutoCastStance::None;

private:
    Entity* thisEntity;
    IUnit& unit;
    // The castable abilities of one request, kept between requests so that none allocates.
    EntityList castable;
    EntityList shuffled;

    template <typename Io>
    void Visit(Io& io);
};
