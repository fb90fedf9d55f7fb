// What a piece of meta-game gear changes of one ability: values that replace the ability's own,
// with the descriptions the info card adds for the gear alone and for everyone.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Item/ItemGearModifierValue.h"
#include "Game/World/Action/WorldActionInfoCardSection.h"

#include <cstdint>

class ItemGearAbilityModifier : public Archivable
{
public:
    static constexpr int32_t kMaxModifierValueCount = 6;

    // "ability", "abilityLevelCount" (the archive's table size for the rest of the record, the
    // previous size given back at its end), "modifierValueCount" with its "modifierValue" items,
    // "gearOnlyDescriptionSectionCount" with its "gearOnlyDescriptionSection" items,
    // "commonDescriptionSectionCount" with its "commonDescriptionSection" items.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Reports, with itemName, an ability of another level count and values the ability does not
    // define; an ability that names no ability definition is an assertion and ends the checks.
    void Validate(const char* itemName) const;

    EntityDefId ability;
    int32_t abilityLevelCount = 0;
    FixedVector<ItemGearModifierValue, kMaxModifierValueCount> modifierValues;
    DynamicVector<WorldActionInfoCardSection> gearOnlyDescriptionSections;
    DynamicVector<WorldActionInfoCardSection> commonDescriptionSections;

private:
    template <typename Io>
    void Visit(Io& io);
};
