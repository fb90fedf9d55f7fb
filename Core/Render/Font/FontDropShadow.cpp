#include "Core/Render/Font/FontDropShadow.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Utility/Output.h"

void FontDropShadow::Read(Archive& archive)
{
    FieldReader reader{archive};
    VisitFields(reader);
    ASSERT(minDistance < maxDistance);
    ASSERT(minDistance >= 0.f);
    ASSERT(maxDistance <= 1.f);
}

void FontDropShadow::Write(Archive& archive)
{
    FieldWriter writer{archive};
    VisitFields(writer);
}

void FontDropShadow::AddValues(ReflectionValueList& list)
{
    list.AddVector2("offset", "FontDropShadow", &offset);
    list.AddFloat("minDistance", "FontDropShadow", &minDistance);
    list.AddFloat("maxDistance", "FontDropShadow", &maxDistance);
}
