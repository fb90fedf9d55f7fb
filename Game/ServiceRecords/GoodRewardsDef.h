// The "goodRewards" section of the world constants: the table from which the host draws the
// good each eligible player wins at the end of an online match. A drop group is drawn by weight,
// then a rarity among the group's items by the rarity weights, then an item of that rarity and
// its quantity (QorRewardPicker). One group holds the chests, which only some players may win.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/World/WorldConstData.h"

#include <cstdint>

class GoodRewardsDef : public WorldConstData
{
public:
    using Name = FixedString<256>;

    // "goodType" by name, "goodName", "rarity", "minQuantity", "maxQuantity".
    class DropGroupItem : public Archivable
    {
    public:
        void Read(Archive& archive) override;
        void Write(Archive& archive) override;

        Qor::GoodType goodType = Qor::GoodType::Invalid;
        Name goodName;
        // 0 or less marks junk.
        int32_t rarity = 0;
        int32_t minQuantity = 0;
        int32_t maxQuantity = 0;

    private:
        template <typename Io>
        void Visit(Io& io);
    };

    // "name", "dropWeight", then the items ("itemCount", "item").
    class DropGroup : public Archivable
    {
    public:
        void Read(Archive& archive) override;
        void Write(Archive& archive) override;

        Name name;
        // Relative to the other groups; 0 or less never drops.
        int32_t dropWeight = 0;
        DynamicVector<DropGroupItem> item;

    private:
        template <typename Io>
        void Visit(Io& io);
    };

    // "rarity", "dropWeight".
    class RarityDropWeight : public Archivable
    {
    public:
        void Read(Archive& archive) override;
        void Write(Archive& archive) override;

        int32_t rarity = 0;
        int32_t dropWeight = 0;

    private:
        template <typename Io>
        void Visit(Io& io);
    };

    // "chestDropGroupName", then the groups ("dropGroupCount", "dropGroup") and the rarity weights
    // ("rarityDropWeightCount", "rarityDropWeight").
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Reset() override;

    Name chestDropGroupName;
    DynamicVector<DropGroup> dropGroup;
    DynamicVector<RarityDropWeight> rarityDropWeight;

private:
    template <typename Io>
    void Visit(Io& io);
};
