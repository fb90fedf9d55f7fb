/*
 * Reads and writes one tooltip number line through a single Visit; the operator list sits between
 * the value type and the formats, and that position must be kept.
 */
#include "Game/World/Action/WorldActionInfoCardValue.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionInfoCardValue)

template <typename Io>
void WorldActionInfoCardValue::Visit(Io& io)
{
    io.Enum("valueType", valueType);
    io.DynamicList("compoundOperatorCount", "compoundOperator", compoundOperators);
    io.Enum("valueFormat", valueFormat);
    io.Enum("rawRatioFormat", rawRatioFormat);
    io.Enum("calculatedRatioFormat", calculatedRatioFormat);
    io.Field("label", label);
    io.Int("formatVisibleMinimumLevel", formatVisibleMinimumLevel);
}
