/*
 * Reads and writes a decal's shape together with just the measures that shape uses. Visit handles
 * decalType first and VisitValues then picks the keys by its value, so on reading, the shape just
 * read decides which keys are looked for. Measures the shape does not use are left as they were.
 */
#include "Game/Entity/Ability/AbilityUiDecalDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

// Passes each key with a reference to its member, so the same list can fill the members or write
// them out. The order of the calls is the order in the archive.
template <typename Step>
void AbilityUiDecalDef::VisitValues(Step visit)
{
    switch (decalType)
    {
    case AbilityUiDecal::Range:
        visit("rangeValue", rangeValue);
        break;
    case AbilityUiDecal::RangeAndEntityRadius:
    case AbilityUiDecal::RangeAndPointRadius:
        visit("rangeValue", rangeValue);
        visit("radiusValue", radiusValue);
        break;
    case AbilityUiDecal::RangeAndEntityFollowThroughLine:
        visit("rangeValue", rangeValue);
        visit("lineHalfWidthValue", lineHalfWidthValue);
        visit("followThroughLineLengthValue", followThroughLineLengthValue);
        break;
    case AbilityUiDecal::RangeAndDoublePointRadius:
        visit("rangeValue", rangeValue);
        // This shape stores its outer radius in radiusValue, but under a key of its own; the other
        // shapes with a radius use the key "radiusValue" for the same member.
        visit("outerRadiusValue", radiusValue);
        visit("innerRadiusValue", innerRadiusValue);
        break;
    case AbilityUiDecal::RangeAndPerpendicularLine:
        visit("rangeValue", rangeValue);
        visit("lineHalfWidthValue", lineHalfWidthValue);
        visit("lineHalfLengthValue", lineHalfLengthValue);
        break;
    case AbilityUiDecal::SelfRadius:
    case AbilityUiDecal::PointRadius:
        visit("radiusValue", radiusValue);
        break;
    case AbilityUiDecal::TargetedArc:
        visit("arcAngleValue", arcAngleValue);
        visit("radiusValue", radiusValue);
        break;
    case AbilityUiDecal::FixedLengthTargetedLine:
    case AbilityUiDecal::VariableLengthTargetedLine:
    case AbilityUiDecal::TwoCurvedTargetedLines:
    case AbilityUiDecal::YShapedTargetedLine:
        visit("rangeValue", rangeValue);
        visit("lineHalfWidthValue", lineHalfWidthValue);
        break;
    default:
        break;
    }
}

DEFINE_READ_WRITE_THROUGH_VISIT(AbilityUiDecalDef)

template <typename Io>
void AbilityUiDecalDef::Visit(Io& io)
{
    io.Enum("decalType", decalType);
    // Has to be matched by the decrease below, or whatever the archive handles after this decal
    // would sit one level too deep.
    io.archive.IncreaseIndent();
    VisitValues([&io](const char* label, WorldActionValueType& value) { io.Enum(label, value); });
    io.archive.DecreaseIndent();
}

bool AbilityUiDecalDef::operator==(const AbilityUiDecalDef& rhs) const
{
    // Compares all the measures whatever the shape: two PointRadius decals with different
    // rangeValue are unequal, although both would write the same keys and values.
    return decalType == rhs.decalType && rangeValue == rhs.rangeValue && radiusValue == rhs.radiusValue &&
           innerRadiusValue == rhs.innerRadiusValue && arcAngleValue == rhs.arcAngleValue &&
           lineHalfWidthValue == rhs.lineHalfWidthValue && lineHalfLengthValue == rhs.lineHalfLengthValue &&
           followThroughLineLengthValue == rhs.followThroughLineLengthValue;
}
