/*
 * Holds a list of aliases that is either archived or merged from a default and an overriding
 * table, and finds them by name.
 */
#include "Game/Entity/Unit/UnitEffectAliasTable.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/UnitAliasTableMerge.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitEffectAliasTable)

template <typename Io>
void UnitEffectAliasTable::Visit(Io& io)
{
    io.DynamicList("aliasCount", "alias", aliases);
}

void UnitEffectAliasTable::Build(const UnitEffectAliasTable& defaultTable, const UnitEffectAliasTable& overrideTable)
{
    MergeAliasTables(aliases, defaultTable.aliases, overrideTable.aliases);
    // Ids that cached an alias compare this number; without the step they would keep using a
    // pointer from before the merge.
    ++version;
}

const UnitEffectAlias* UnitEffectAliasTable::Find(const char* name) const
{
    return FindAliasByName(aliases, name);
}

void UnitEffectAliasTable::PreloadResources()
{
    for (UnitEffectAlias& alias : aliases)
        alias.PreloadResources();
}
