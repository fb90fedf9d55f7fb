// The attribute points of the player's hero kit, one per attribute of the world's hero-kit
// constants, and the attribute bonuses they give the player's hero: one value per unit attribute
// type, which the hero's attribute calculation adds.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"
#include "Game/World/Const/HeroKitsConstData.h"

#include <cstdint>

class Entity;

class PlayerAttributes : public Archivable, public Checksummable
{
public:
    using AttributePoints = FixedArray<int32_t, HeroKitsConstData::kAttributeCount>;

    explicit PlayerAttributes(Entity* thisEntity);

    // "attributePointCount" (9) with the "attributePoint"s, "lowLevelPlayerPoints", then
    // "attributeValueCount" (26) with the "attributeValue"s. A wrong count is reported and the
    // elements are not read.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The points' container checksum, the low-level points and the values' container checksum.
    // Kept between the two writes, as the player is created and as it is read from a state.
    void GetChecksum(int32_t& checksum) const override;
    // The kept sum GetChecksum answers, which the player gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return valuesChecksum; }

    // At the player's creation: the kit's points and the low-level player points become bonuses
    // by the world's hero-kit constants. Types no attribute of the constants names stay 0.
    void Apply(const AttributePoints& kitPoints, int32_t lowLevelPoints);

    const AttributePoints& Points() const { return attributePoints; }
    int32_t LowLevelPlayerPoints() const { return lowLevelPlayerPoints; }
    const UnitAttributeValues& Values() const { return attributeValues; }

private:
    Entity* thisEntity;
    AttributePoints attributePoints;
    int32_t lowLevelPlayerPoints = 0;
    UnitAttributeValues attributeValues;
    uint32_t SumValues() const;
    // Written once, as the player is created or read: marked there.
    PartKeptChecksum valuesChecksum;

    template <typename Io>
    void Visit(Io& io);
};
