/*
 * Maps the reward table to and from the archive, with one visit per type serving both reading and
 * writing. The visits nest: the table lists its groups, and each group lists its own items.
 */
#include "Game/ServiceRecords/GoodRewardsDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/EnumNames.h"

DEFINE_READ_WRITE_THROUGH_VISIT(GoodRewardsDef::DropGroupItem)

template <typename Io>
void GoodRewardsDef::DropGroupItem::Visit(Io& io)
{
    io.Enum("goodType", goodType);
    // The fixed buffer is passed with its capacity, which bounds the name's length.
    io.String("goodName", goodName.GetBuffer(), Name::kCapacity);
    io.Int("rarity", rarity);
    io.Int("minQuantity", minQuantity);
    io.Int("maxQuantity", maxQuantity);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GoodRewardsDef::DropGroup)

template <typename Io>
void GoodRewardsDef::DropGroup::Visit(Io& io)
{
    io.Element("name", name);
    io.Int("dropWeight", dropWeight);
    io.DynamicList("itemCount", "item", item);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GoodRewardsDef::RarityDropWeight)

template <typename Io>
void GoodRewardsDef::RarityDropWeight::Visit(Io& io)
{
    io.Int("rarity", rarity);
    io.Int("dropWeight", dropWeight);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GoodRewardsDef)

template <typename Io>
void GoodRewardsDef::Visit(Io& io)
{
    io.Element("chestDropGroupName", chestDropGroupName);
    io.DynamicList("dropGroupCount", "dropGroup", dropGroup);
    io.DynamicList("rarityDropWeightCount", "rarityDropWeight", rarityDropWeight);
}

// Clears the same three members that Visit covers, so a table loaded earlier leaves no groups or
// weights behind; a field added there belongs here too.
void GoodRewardsDef::Reset()
{
    chestDropGroupName.Clear();
    dropGroup.Clear();
    rarityDropWeight.Clear();
}
