/*
 * Keeps a list of aliases that Find searches by name and Build fills by merging two other tables.
 */
#include "Game/Entity/Unit/UnitGroundTypeEffectAliasTable.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/UnitAliasTableMerge.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitGroundTypeEffectAliasTable)

template <typename Io>
void UnitGroundTypeEffectAliasTable::Visit(Io& io)
{
    io.DynamicList("aliasCount", "alias", aliases);
}

void UnitGroundTypeEffectAliasTable::Build(const UnitGroundTypeEffectAliasTable& defaultTable,
                                           const UnitGroundTypeEffectAliasTable& overrideTable)
{
    MergeAliasTables(aliases, defaultTable.aliases, overrideTable.aliases);
    // Find hands out pointers into aliases, which the merge has just refilled. The version must
    // grow with it, or a holder could not tell that its pointer is out of date.
    ++version;
}

const UnitGroundTypeEffectAlias* UnitGroundTypeEffectAliasTable::Find(const char* name) const
{
    return FindAliasByName(aliases, name);
}

void UnitGroundTypeEffectAliasTable::PreloadResources()
{
    for (UnitGroundTypeEffectAlias& alias : aliases)
        alias.PreloadResources();
}
