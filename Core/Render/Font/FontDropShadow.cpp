#include "Core/Render/Font/FontDropShadow.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Reflect/ReflectionValueList.h"

DEFINE_READ_WRITE_THROUGH_VISIT(FontDropShadow)

template <typename Io>
void FontDropShadow::Visit(Io& io)
{
    io.Vector2("offset", offset);
    io.Float("minDistance", minDistance);
    io.Float("maxDistance", maxDistance);
    if (!io.IsReading())
        return;
    // The shader fades the shadow in between the two thresholds at every draw: thresholds out of
    // order or outside 0..1 (or not numbers) are said once, here, and the shadow takes the whole
    // range instead.
    if (0.0f <= minDistance && minDistance < maxDistance && maxDistance <= 1.0f)
        return;
    io.archive.ReportRefusedValueFormat("dropShadow thresholds are refused: 0 <= minDistance < maxDistance <= 1 does "
                                        "not hold (minDistance %g, maxDistance %g); the shadow takes 0 and 1",
                                        static_cast<double>(minDistance), static_cast<double>(maxDistance));
    minDistance = 0.0f;
    maxDistance = 1.0f;
}

void FontDropShadow::AddValues(ReflectionValueList& list)
{
    list.AddVector2("offset", "FontDropShadow", &offset);
    list.AddFloat("minDistance", "FontDropShadow", &minDistance);
    list.AddFloat("maxDistance", "FontDropShadow", &maxDistance);
}
