// How the shop sorts an item under one trait: by the value of one of its modifiers, or by a value
// of its own.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Item/ItemEnums.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"

class ItemShopSortTrait : public Archivable
{
public:
    // "itemTrait", "sortType", then "itemModifier" for ItemModifier or "overrideValue" for
    // OverrideValue; nothing more for another sort type.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    ItemTrait itemTrait = ItemTrait::Invalid;
    ItemShopSortType sortType = ItemShopSortType::Invalid;
    UnitFloatModifierType itemModifier = UnitFloatModifierType::Invalid;
    float overrideValue = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
