#include "Core/Render/Font/FontDropShadow.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(FontDropShadow)

template <typename Io>
void FontDropShadow::Visit(Io& io)
{
    io.Vector2("offset", offset);
    io.Float("minDistance", minDistance);
    io.Float("maxDistance", maxDistance);
    if (!io.IsReading())
        return;
    ASSERT(minDistance < maxDistance);
    ASSERT(minDistance >= 0.f);
    ASSERT(maxDistance <= 1.f);
}

void FontDropShadow::AddValues(ReflectionValueList& list)
{
    list.AddVector2("offset", "FontDropShadow", &offset);
    list.AddFloat("minDistance", "FontDropShadow", &minDistance);
    list.AddFloat("maxDistance", "FontDropShadow", &maxDistance);
}
