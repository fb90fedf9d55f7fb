// The pick-up part of a unit definition ("pickUp"): units lying on the map that heroes pick up to
// receive an item.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Sound/SoundId.h"
#include "Game/Entity/EntityDefIdList.h"

class EntityDef;

class UnitPickUpDef : public Archivable
{
public:
    // "canBePickedUp"; only when set "pickUpItemVector" and "pickUpSoundId".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Each item must name a definition; requestingDef names the unit in the reports.
    void Validate(const EntityDef* requestingDef) const;

    bool canBePickedUp = false;
    // The items one of which the unit grants.
    EntityDefIdList pickUpItemVector;
    // Played to the picking player when the item is handed over.
    SoundId pickUpSoundId;

private:
    template <typename Io>
    void Visit(Io& io);
};
