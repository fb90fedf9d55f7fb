/*
 * Loads and saves the item constants, resolves the definitions they name and tells whether a base
 * glyph is enabled for a script type. The lists per script type are indexed by the enumeration
 * value.
 */
#include "Game/World/Const/ItemConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ItemConstData)

template <typename Io>
void ItemConstData::Visit(Io& io)
{
    io.Object("itemTraitGroupStrings", itemTraitGroupStrings);
    io.Object("itemTraitStrings", itemTraitStrings);
    io.Object("itemSearchTraitStrings", itemSearchTraitStrings);
    io.Object("scriptItems", scriptItems);
    io.Object("frontEndItems", frontEndItems);
    io.Object("orderedBaseGlyphs", orderedBaseGlyphs);
    io.Object("scriptEnabledBaseGlyphs", scriptEnabledBaseGlyphs);
}

void ItemConstData::ValidateEntityDefIds(const char* requestedBy)
{
    for (int32_t scriptType = 0; scriptType < kWorldScriptTypeCount; ++scriptType)
    {
        // Only the normalEntities lists are resolved, so a definition in devBuildAddedEntities is
        // not required to exist.
        EntityDefId::ResolveAll(scriptItems[scriptType].normalEntities.ids, requestedBy);
        EntityDefId::ResolveAll(scriptEnabledBaseGlyphs[scriptType].normalEntities.ids, requestedBy);
    }
    for (int32_t scriptType = 0; scriptType < kWorldScriptTypeCount; ++scriptType)
        EntityDefId::ResolveAll(frontEndItems[scriptType].normalEntities.ids, requestedBy);
    EntityDefId::ResolveAll(orderedBaseGlyphs.ids, requestedBy);
}

bool ItemConstData::IsScriptEnabledBaseGlyph(const EntityDefId& glyphDefId, WorldScriptType scriptType) const
{
    const int32_t scriptIndex = static_cast<int32_t>(scriptType);
    // A script type outside the array simply enables no glyph, without a report.
    if (!scriptEnabledBaseGlyphs.IsIndexValid(scriptIndex))
        return false;
    const int32_t glyphIndex = glyphDefId.ResolvedIndex(false);
    // Without this exit, an unresolved glyph would match any unresolved entry in the list, since
    // both give -1.
    if (glyphIndex == -1)
        return false;
    for (const EntityDefId& enabled : scriptEnabledBaseGlyphs[scriptIndex].normalEntities.ids)
    {
        // Ids are compared by the definition they resolve to, so the loop needs no other form of
        // equality between them.
        if (enabled.ResolvedIndex(false) == glyphIndex)
            return true;
    }
    return false;
}
