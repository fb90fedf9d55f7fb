/*
 * Turns the points of a hero kit into one bonus per unit attribute type and keeps both for the
 * archive and the checksum. Apply and Visit write the values and then mark the kept sum, so
 * GetChecksum adds the arrays up again after a change and otherwise answers from the kept value.
 */
#include "Game/Entity/Player/PlayerAttributes.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ContainerChecksum.h"
#include "Game/World/WorldConst.h"

PlayerAttributes::PlayerAttributes(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerAttributes)

template <typename Io>
void PlayerAttributes::Visit(Io& io)
{
    io.Array("attributePointCount", "attributePoint", attributePoints);
    io.Int("lowLevelPlayerPoints", lowLevelPlayerPoints);
    io.Array("attributeValueCount", "attributeValue", attributeValues);
    valuesChecksum.MarkChanged();
}

void PlayerAttributes::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(valuesChecksum.Get([this] { return SumValues(); }));
}

uint32_t PlayerAttributes::SumValues() const
{
    return ComputeContainerChecksum(attributePoints) + static_cast<uint32_t>(lowLevelPlayerPoints) +
           ComputeContainerChecksum(attributeValues);
}

void PlayerAttributes::Apply(const AttributePoints& kitPoints, int32_t lowLevelPoints)
{
    // The bonuses are worked out here once from the constants, so g_worldConst must be set before
    // this runs.
    const HeroKitsConstData& kits = g_worldConst->heroKits;
    for (int32_t i = 0; i < HeroKitsConstData::kAttributeCount; ++i)
    {
        attributePoints[i] = kitPoints[i];
        const HeroKitAttribute& attribute = kits.attribute[i];
        const int32_t type = static_cast<int32_t>(attribute.type);
        // A category the constants leave without a type gives no bonus.
        if (!attributeValues.IsIndexValid(type))
            continue;
        // With 0.5 per low-level point, 4 such points add 2.0 to the kit's value. The result is
        // assigned, so applying again does not pile up.
        attributeValues[type] = attribute.lowLevelPlayerPointValue * static_cast<float>(lowLevelPoints) +
                                kits.GetAttributeValue(attribute.type, attributePoints[i]);
    }
    lowLevelPlayerPoints = lowLevelPoints;
    valuesChecksum.MarkChanged();
}
