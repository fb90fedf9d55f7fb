// The pips that divide a composite bar into steps of its value: a thin line every so many value
// units, every so many of them a full-height major one, coloured by the unit's relation.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/UserInterface/UnitTeamColors.h"

#include <cstdint>

class CompositeBarPipDivisionData : public Archivable
{
public:
    // "anchorToBottom", "minorPipStride", "minorPipHeightRatio", "majorPipInterval", "lineWidth",
    // "minorColors", "majorColors".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool anchorToBottom = true;
    // Value units between two pips.
    float minorPipStride = 0.0f;
    // A minor pip's height as a share of the bar's.
    float minorPipHeightRatio = 1.0f;
    // Every this many pips a major one; 0 for none.
    int32_t majorPipInterval = 0;
    // Pixels.
    float lineWidth = 0.0f;
    UnitTeamColors minorColors;
    UnitTeamColors majorColors;

private:
    template <typename Fields>
    void Visit(Fields fields);
};
