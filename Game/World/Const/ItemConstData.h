// The "item" section of the world constants: the search words of item trait groups, traits and
// search traits, the items that exist only in some game modes or in the front end, and the base
// glyphs in display order with those each game mode enables.
#pragma once

#include "Core/String/StringIdList.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/Entity/Item/ItemEnums.h"
#include "Game/World/Const/EntityDefIdLists.h"
#include "Game/World/Script/WorldScriptEnums.h"
#include "Game/World/WorldConstData.h"

using ScriptEntityDefIdLists = EnumIndexedArray<WorldScriptType, EntityDefIdLists, kWorldScriptTypeCount>;

class ItemConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // For every game mode the items and the enabled base glyphs, then the front end's items and
    // the ordered base glyphs; the lists of development builds are not resolved.
    void ValidateEntityDefIds(const char* requestedBy) override;

    // Whether the game mode enables the glyph, by the definitions both name; false for a script
    // type outside the enumeration and for a name of no definition.
    bool IsScriptEnabledBaseGlyph(const EntityDefId& glyphDefId, WorldScriptType scriptType) const;

    EnumIndexedArray<ItemTraitGroup, StringIdList, kItemTraitGroupCount> itemTraitGroupStrings;
    EnumIndexedArray<ItemTrait, StringIdList, kItemTraitCount> itemTraitStrings;
    EnumIndexedArray<ItemSearchTrait, StringIdList, kItemSearchTraitCount> itemSearchTraitStrings;
    ScriptEntityDefIdLists scriptItems;
    ScriptEntityDefIdLists frontEndItems;
    EntityDefIdList orderedBaseGlyphs;
    ScriptEntityDefIdLists scriptEnabledBaseGlyphs;

private:
    template <typename Io>
    void Visit(Io& io);
};
