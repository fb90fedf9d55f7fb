// The "heroKits" section of the world constants: the gear and attribute points a hero kit may
// hold, the value of attribute points (full up to the weak threshold, then the weak and beyond
// the strong threshold the strong penalty value), the pips of the attribute bars and the kits
// used without the online service.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/World/Const/HeroKitAttribute.h"
#include "Game/World/Const/HeroKitAttributePipValue.h"
#include "Game/World/Const/OfflineHeroKit.h"
#include "Game/World/WorldConstData.h"

#include <cstdint>

class HeroKitsConstData : public WorldConstData
{
public:
    static constexpr int32_t kAttributeCount = 9;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The index (0 .. 8) of the attribute record of that type, -1 when none.
    int32_t FindAttributeIndex(UnitAttributeType type) const;
    // The value of a kit that puts points into the attribute: with W weakPenaltyPointThreshold and
    // S strongPenaltyPointThreshold, the points above S count at the strong penalty value, the
    // points above W (and not above S) at the weak one, the rest at the normal value. 0 for an
    // attribute that is not listed.
    float GetAttributeValue(UnitAttributeType type, int32_t points) const;
    // The pips of the first step whose maxPoints is at least the points, 0 when none; points
    // outside 0 .. totalMaxAttributePoints are reported.
    int32_t GetAttributePipValue(int32_t attributePoints) const;

    // Account levels needed for one gear point.
    int32_t accountLevelsPerGearPoint = 0;
    int32_t totalMaxGearPoints = 0;
    int32_t totalMaxAttributePoints = 0;
    int32_t weakPenaltyPointThreshold = 0;
    int32_t strongPenaltyPointThreshold = 0;
    DynamicVector<HeroKitAttributePipValue> attributePipValue;
    int32_t totalMaxAttributePipValue = 0;
    FixedArray<HeroKitAttribute, kAttributeCount> attribute;
    DynamicVector<OfflineHeroKit> offlineHeroKit;

private:
    template <typename Io>
    void Visit(Io& io);
};
