// What kind of item the shop's views draw an overlay for: a consumable (its definition's
// "isConsumable"), an active item (its "ability" resolves to an ability with an active action) or
// a normal one. Consumable wins over active.
#pragma once

#include "Core/Render/Brush/BrushId.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Item/IItemDef.h"

enum class ShopItemKind
{
    Normal,
    Active,
    Consumable,
};

inline ShopItemKind ShopItemKindOf(const IItemDef& def)
{
    if (def.isConsumable)
        return ShopItemKind::Consumable;
    const IAbilityDef* ability = def.ability.IsValid() ? IAbilityDef::FromDef(def.ability.EntityDef()) : nullptr;
    return ability != nullptr && ability->HasActiveAction() ? ShopItemKind::Active : ShopItemKind::Normal;
}

// The brush of the three for the kind.
inline BrushId& ShopItemKindBrush(ShopItemKind kind, BrushId& normal, BrushId& active, BrushId& consumable)
{
    switch (kind)
    {
    case ShopItemKind::Consumable:
        return consumable;
    case ShopItemKind::Active:
        return active;
    default:
        return normal;
    }
}
