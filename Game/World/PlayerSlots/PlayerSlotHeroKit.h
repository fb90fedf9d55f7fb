// The hero kit a seat brings into a match: points spent on each hero attribute
// and the gear items worn. Gear ids go by name, or by definition index once the
// kit is to go into a packet.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/EntityDefId.h"

#include <cstdint>

class OfflineHeroKit;
namespace Qor
{
class HeroKit;
}

class PlayerSlotHeroKit : public Archivable
{
public:
    static constexpr int32_t kAttributePointCount = 9;
    static constexpr int32_t kGearCount = 4;

    // "attributePointCount" (exactly 9) with the points, then "gearCount" (exactly 4) with the gear;
    // a wrong count is reported and leaves the kit as it was.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // From now on the four gear ids are archived by definition index.
    void ArchiveGearByIndex();
    int32_t AttributePointTotal() const;
    // The point cost of the gear goods of the gear ids that name definitions; a gear without its
    // good is reported and costs nothing.
    int32_t GearPointTotal() const;

    // This kit becomes the one held as lists (the front end's kit pages): point i into place i, gear
    // i by entity name. Entries beyond the nine points or four gear places are reported and skipped.
    void FromHeroKit(const OfflineHeroKit& kit);
    // The same from the online service's kit, each gear good name turned into its item's id.
    void FromQorHeroKit(const Qor::HeroKit& qorKit);
    // Into an empty online-service kit: the nine points, then a good name per gear place (an
    // empty name for an empty place).
    void ToQorHeroKit(Qor::HeroKit& qorKit) const;

    // Points per hero attribute; an empty gear id is an empty gear place.
    FixedArray<int32_t, kAttributePointCount> _attributePoints;
    FixedArray<EntityDefId, kGearCount> _gearDefIds;

private:
    template <typename Io>
    void Visit(Io& io);
};
