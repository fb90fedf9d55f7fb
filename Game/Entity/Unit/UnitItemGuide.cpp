/*
 * Archives one item build, lists it as text and counts how often an item's definition occurs in
 * it.
 */
#include "Game/Entity/Unit/UnitItemGuide.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitItemGuide)

template <typename Io>
void UnitItemGuide::Visit(Io& io)
{
    io.Field("guideName", guideName);
    io.List("itemCount", "item", items, true);
}

void UnitItemGuide::ToStrings(DynamicVector<DynamicString>& out) const
{
    out.Clear();
    // A slot of a vector used before keeps its old text: each is emptied before it is filled.
    const auto append = [&out](const char* text) {
        DynamicString& slot = out.PushBack();
        slot.Clear();
        slot.Append(text);
    };
    append(guideName.GetText());
    for (int32_t i = 0; i < items.Count(); ++i)
        append(items[i].GetName());
}

int32_t UnitItemGuide::CountItem(const Entity& item) const
{
    const IItem* part = item.IItem();
    if (!ASSERT(part != NULL) || !ASSERT(item.Def() != NULL))
        return 0;
    const int32_t defIndex = item.Def()->entityDefId.Index();
    // The stack count is the given item's, and it is added for each matching entry of the guide. A
    // stackable item with 3 in its stack that the guide lists twice gives 6; one that does not
    // stack gives 2.
    const int32_t each = part->Def()->isStackable ? part->StackCount() : 1;
    int32_t count = 0;
    for (int32_t i = 0; i < items.Count(); ++i)
    {
        if (items[i].Index() == defIndex)
            count += each;
    }
    return count;
}
