/*
 * Archives what a piece of gear changes about one ability and checks it against that ability's
 * definition. While the value and description lists are visited, the archive's table size is the
 * record's own level count; the earlier size is put back afterwards. Validate then reports a level
 * count that differs from the ability's and modifier values whose table the ability does not
 * define.
 */
#include "Game/Entity/Item/ItemGearAbilityModifier.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"

namespace
{
// The record's level count is the table size of its own tables only.
class TableSizeScope
{
public:
    TableSizeScope(Archive& archive, int32_t rowCount)
        : archive(archive)
        , previousTableSize(archive.TableSize())
    {
        // The size in force is ended before the new one begins; it was saved above for the
        // destructor.
        archive.EndTable();
        archive.BeginTable(rowCount);
    }
    ~TableSizeScope()
    {
        archive.EndTable();
        // -1 means that no table size was in force before, so none is begun again.
        if (previousTableSize != -1)
            archive.BeginTable(previousTableSize);
    }
    // A copy would end the table a second time when destroyed.
    TableSizeScope(const TableSizeScope&) = delete;
    TableSizeScope& operator=(const TableSizeScope&) = delete;

private:
    Archive& archive;
    int32_t previousTableSize;
};
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(ItemGearAbilityModifier)

template <typename Io>
void ItemGearAbilityModifier::Visit(Io& io)
{
    io.Field("ability", ability);
    io.Int("abilityLevelCount", abilityLevelCount);
    // The scope must follow the level count, which a read has only just filled in, and it lasts
    // until the end of Visit, so it covers all three lists.
    TableSizeScope scope(io.archive, abilityLevelCount);
    io.List("modifierValueCount", "modifierValue", modifierValues);
    io.DynamicList("gearOnlyDescriptionSectionCount", "gearOnlyDescriptionSection", gearOnlyDescriptionSections);
    io.DynamicList("commonDescriptionSectionCount", "commonDescriptionSection", commonDescriptionSections);
}

void ItemGearAbilityModifier::Validate(const char* itemName) const
{
    Entity* proxyAbility = ability.IsValid() ? ability.GetProxyAbility() : nullptr;
    if (!ASSERT_AS(proxyAbility != NULL, "ability.ProxyEntity() != NULL"))
        return;
    const IAbilityDef* abilityDef = IAbilityDef::FromDef(proxyAbility->Def());
    if (abilityDef == nullptr)
        return;
    const char* abilityName = ability.GetName();
    if (abilityDef->levelCount != abilityLevelCount)
        REPORT_ERROR("%s has mismatched abilityLevelCount with %s (have %d, expecting %d)", itemName, abilityName,
                     abilityLevelCount, abilityDef->levelCount);
    for (const ItemGearModifierValue& value : modifierValues)
    {
        const WorldActionValueTable* table = abilityDef->ValueTable(value.valueType);
        // Only a table that exists but is marked invalid is reported; a value type for which
        // ValueTable gives null passes without a report.
        if (table != nullptr && !table->isValid)
            REPORT_ERROR("%s has modifierValue %s but the ability %s does not define an actionValueTable for that "
                         "type.",
                         itemName, ToString(value.valueType), abilityName);
    }
}
