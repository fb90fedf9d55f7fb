// The decal that shows an ability action's range and area: a shape and the value tables of the
// measures that shape uses, written one indent level below the shape.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class AbilityUiDecalDef : public Archivable
{
public:
    // "decalType", then the value keys of the shape in its order; none for None, -1 or a number
    // outside the list.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool operator==(const AbilityUiDecalDef& rhs) const;

    AbilityUiDecal decalType = AbilityUiDecal::Invalid;
    WorldActionValueType rangeValue = WorldActionValueType::Invalid;
    // Also the outer radius of RangeAndDoublePointRadius.
    WorldActionValueType radiusValue = WorldActionValueType::Invalid;
    WorldActionValueType innerRadiusValue = WorldActionValueType::Invalid;
    WorldActionValueType arcAngleValue = WorldActionValueType::Invalid;
    WorldActionValueType lineHalfWidthValue = WorldActionValueType::Invalid;
    WorldActionValueType lineHalfLengthValue = WorldActionValueType::Invalid;
    WorldActionValueType followThroughLineLengthValue = WorldActionValueType::Invalid;

private:
    // Reading and writing visit the same keys through one list.
    template <typename Step>
    void VisitValues(Step visit);

    template <typename Io>
    void Visit(Io& io);
};
