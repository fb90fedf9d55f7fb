// The abilities a skin takes away from the unit that wears it. The data list is what the skin's
// definition names ("blacklistedAbilityCount"/"blacklistedAbility", at most 26, a longer list is
// reported and keeps its first 26); the built list is filled once per skin when the unit
// definitions that list the skin load, so that a skin of a later group without a list of its own
// takes the one of the same skin index in the first group.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityDefId.h"

#include <cstdint>

class Entity;

class UnitSkinAbilitiesDef : public Archivable
{
public:
    static constexpr int32_t kMaxBlacklistedAbilityCount = 26;
    using AbilityList = FixedVector<EntityDefId, kMaxBlacklistedAbilityCount>;

    // Only the data list is archived.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Warns once for each ability of the data list that the unit's definition does not list.
    void ValidateForUnit(const Entity* skin, const Entity* unit) const;
    // The ability's own definition, or its primary ability's for a sub-ability, in either list;
    // false for null.
    bool IsAbilityBlackListed(const Entity* ability) const;

    AbilityList blacklistedAbilitiesFromData;
    AbilityList blacklistedAbilities;

private:
    template <typename Io>
    void Visit(Io& io);
};
