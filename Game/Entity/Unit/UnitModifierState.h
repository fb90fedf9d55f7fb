// The float modifiers that a unit's buffs, items and gear put on it, one total per
// UnitFloatModifierType, and whether any buff hastes it. Rebuilt whole by the unit's attributes
// whenever a source changes; archived with the unit as "unitModifierState".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"

class UnitModifierState : public Archivable, public Checksummable
{
public:
    // "nonZeroModifierCount", then for each value that is not 0, in type order, its type's name
    // under "modifier" and the value under "value"; then "hasMovementModifierFromBuffs". A read
    // keeps the values it does not name; an entry naming no type is reported through the
    // archive and skipped.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The 85 values by the container rule, plus 1 when the movement flag is set.
    void GetChecksum(int32_t& checksum) const override;

    float operator[](UnitFloatModifierType type) const { return values[static_cast<int32_t>(type)]; }
    float& operator[](UnitFloatModifierType type) { return values[static_cast<int32_t>(type)]; }
    bool operator==(const UnitModifierState& rhs) const;

    UnitFloatModifiers values;
    bool hasMovementModifierFromBuffs = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
