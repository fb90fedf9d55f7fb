/*
 * Reads, writes and clears the definition of good rewards: weighted drop groups of items, and a
 * drop weight per rarity. Items and rarity weights go through one visitor each, shared by Read and
 * Write, so the two directions keep the same field names.
 */
#include "Game/Qor/GoodRewardsDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/EnumNames.h"

namespace
{
// Io is taken by value because Read and Write pass a temporary FieldReader or FieldWriter, which
// could not bind to a non-const reference.
template <typename Io>
void VisitItem(Io io, GoodRewardsDef::DropGroupItem& item)
{
    io.Enum("goodType", item.goodType);
    io.String("goodName", item.goodName.GetBuffer(), GoodRewardsDef::Name::kCapacity);
    io.Int("rarity", item.rarity);
    io.Int("minQuantity", item.minQuantity);
    io.Int("maxQuantity", item.maxQuantity);
}

template <typename Io>
void VisitRarityDropWeight(Io io, GoodRewardsDef::RarityDropWeight& weight)
{
    io.Int("rarity", weight.rarity);
    io.Int("dropWeight", weight.dropWeight);
}
}

void GoodRewardsDef::DropGroupItem::Read(Archive& archive)
{
    VisitItem(FieldReader{archive}, *this);
}

void GoodRewardsDef::DropGroupItem::Write(Archive& archive)
{
    VisitItem(FieldWriter{archive}, *this);
}

// DropGroup has no shared visitor: a field added here needs the same name and place in Write.
void GoodRewardsDef::DropGroup::Read(Archive& archive)
{
    ArchiveElement<Name>::Read(archive, "name", name);
    archive.ReadInt("dropWeight", dropWeight);
    ReadDynamicVector(archive, "itemCount", "item", item);
}

void GoodRewardsDef::DropGroup::Write(Archive& archive)
{
    ArchiveElement<Name>::Write(archive, "name", name);
    archive.WriteInt("dropWeight", dropWeight);
    WriteDynamicVector(archive, "itemCount", "item", item);
}

void GoodRewardsDef::RarityDropWeight::Read(Archive& archive)
{
    VisitRarityDropWeight(FieldReader{archive}, *this);
}

void GoodRewardsDef::RarityDropWeight::Write(Archive& archive)
{
    VisitRarityDropWeight(FieldWriter{archive}, *this);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GoodRewardsDef)

template <typename Io>
void GoodRewardsDef::Visit(Io& io)
{
    io.Element("chestDropGroupName", chestDropGroupName);
    io.DynamicList("dropGroupCount", "dropGroup", dropGroup);
    io.DynamicList("rarityDropWeightCount", "rarityDropWeight", rarityDropWeight);
}

// Covers the same fields as Visit; a new field belongs in both.
void GoodRewardsDef::Reset()
{
    chestDropGroupName.Clear();
    dropGroup.Clear();
    rarityDropWeight.Clear();
}
