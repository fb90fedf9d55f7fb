// One unit stat that an item changes while its owner holds it: the stat, its value per item level
// and how the info card prints it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Item/ItemModifierInfoCardFormat.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"
#include "Game/World/Action/WorldActionValueTable.h"

class ItemModifier : public Archivable
{
public:
    // "modifierType", "modifierValue" (one value per level: the archive's table size), "infoCardFormat".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    UnitFloatModifierType modifierType = UnitFloatModifierType::Invalid;
    WorldActionValueTable modifierValue;
    ItemModifierInfoCardFormat infoCardFormat;

private:
    template <typename Io>
    void Visit(Io& io);
};
