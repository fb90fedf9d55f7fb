// The attribute points of the player's hero kit, one per attribute of the world's hero-kit
// constants, and the attribute bonuses they give the player's hero: one value per unit attribute
// type, which the hero's attribute calculation adds.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ComparedChecksum.h"
#include "Core/Type/FixedArray.h"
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
    // Kept beside a copy of them: they are set as the player is created and read from a state.
    void GetChecksum(int32_t& checksum) const override;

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
    ComparedChecksum<AttributePoints, int32_t, UnitAttributeValues> valuesChecksum;

    template <typename Io>
    void Visit(Io& io);
};
