// The item card's part of the card definition ("itemRendererDef"): the labels of the stack limit,
// the prices and the glyph type, the gold icon, the tags of a disabled glyph, of consumable,
// stackable and droppable items, the format and texts of the exclusivity tags and a text per glyph
// type, the last two under the value's name. All empty until read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Entity/Item/ItemEnums.h"

class GameInfoCardItemRendererDef : public Archivable
{
public:
    // The keys in the order of the members below.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId stackLimitLabel;
    StringId purchasePriceLabel;
    StringId sellPriceLabel;
    BrushId goldIcon;
    StringId glyphDisabledTag;
    StringId consumableTag;
    StringId stackableTag;
    StringId canManuallyDropTag;
    // Its one parameter is the exclusivity tag.
    StringId exclusivityFormat;
    EnumIndexedArray<ItemExclusivityType, StringId, kItemExclusivityTypeCount> exclusivityTags;
    StringId glyphTypeLabel;
    EnumIndexedArray<ItemGlyphType, StringId, kItemGlyphTypeCount> glyphTypeTags;

private:
    template <typename Io>
    void Visit(Io& io);
};
