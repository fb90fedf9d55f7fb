#include "Game/World/PlayerSlots/PlayerSlotHeroKit.h"

#include <algorithm>
#include <climits>

void PlayerSlotHeroKit::Read(Archive& archive)
{
    ReadFixedArray(archive, "attributePointCount", "attributePoint", _attributePoints);
    ReadFixedArray(archive, "gearCount", "gear", _gearDefIds);
}

void PlayerSlotHeroKit::Write(Archive& archive)
{
    WriteFixedArray(archive, "attributePointCount", "attributePoint", _attributePoints);
    WriteFixedArray(archive, "gearCount", "gear", _gearDefIds);
}

void PlayerSlotHeroKit::ArchiveGearByIndex()
{
    for (int32_t i = 0; i < kGearCount; ++i)
        _gearDefIds[i].SetArchiveMode(EntityDefIdArchiveMode::ByIndex);
}

int32_t PlayerSlotHeroKit::AttributePointTotal() const
{
    // Wide, and held to the 32-bit range: the points of a kit from a peer may be anything.
    int64_t total = 0;
    for (int32_t i = 0; i < kAttributePointCount; ++i)
        total += _attributePoints[i];
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}
