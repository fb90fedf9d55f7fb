/*
 * A bounded stack of distinct, non-null definitions; Leave must follow only an Enter that returned
 * true.
 */
#include "Game/Entity/Item/ItemRecipePath.h"

bool ItemRecipePath::Enter(const IItemDef* def)
{
    if (def == nullptr || defs.Contains(def) || !defs.CanPushBack())
        return false;
    defs.PushBack(def);
    return true;
}

void ItemRecipePath::Leave()
{
    if (defs.Count() > 0)
        defs.PopBack();
}
