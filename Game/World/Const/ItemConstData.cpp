#include "Game/World/Const/ItemConstData.h"

void ItemConstData::Read(Archive& archive)
{
    archive.ReadObject("itemTraitGroupStrings", itemTraitGroupStrings);
    archive.ReadObject("itemTraitStrings", itemTraitStrings);
    archive.ReadObject("itemSearchTraitStrings", itemSearchTraitStrings);
    archive.ReadObject("scriptItems", scriptItems);
    archive.ReadObject("frontEndItems", frontEndItems);
    archive.ReadObject("orderedBaseGlyphs", orderedBaseGlyphs);
    archive.ReadObject("scriptEnabledBaseGlyphs", scriptEnabledBaseGlyphs);
}

void ItemConstData::Write(Archive& archive)
{
    archive.WriteObject("itemTraitGroupStrings", itemTraitGroupStrings);
    archive.WriteObject("itemTraitStrings", itemTraitStrings);
    archive.WriteObject("itemSearchTraitStrings", itemSearchTraitStrings);
    archive.WriteObject("scriptItems", scriptItems);
    archive.WriteObject("frontEndItems", frontEndItems);
    archive.WriteObject("orderedBaseGlyphs", orderedBaseGlyphs);
    archive.WriteObject("scriptEnabledBaseGlyphs", scriptEnabledBaseGlyphs);
}

void ItemConstData::ValidateEntityDefIds(const char* requestedBy)
{
    for (int32_t scriptType = 0; scriptType < kWorldScriptTypeCount; ++scriptType)
    {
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
    if (!scriptEnabledBaseGlyphs.IsIndexValid(scriptIndex))
        return false;
    const int32_t glyphIndex = glyphDefId.ResolvedIndex(false);
    if (glyphIndex == -1)
        return false;
    for (const EntityDefId& enabled : scriptEnabledBaseGlyphs[scriptIndex].normalEntities.ids)
    {
        if (enabled.ResolvedIndex(false) == glyphIndex)
            return true;
    }
    return false;
}
