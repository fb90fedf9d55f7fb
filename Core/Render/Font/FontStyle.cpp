#include "Core/Render/Font/FontStyle.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Reflect/ReflectionValueList.h"

void FontStyle::Read(Archive& archive)
{
    FieldReader reader{archive};
    VisitFields(reader);
}

void FontStyle::Write(Archive& archive)
{
    FieldWriter writer{archive};
    VisitFields(writer);
}

void FontStyle::AddValues(ReflectionValueList& list)
{
    list.AddColor("textDefaultColor", "FontStyle", &textDefaultColor);
    list.AddColor("dropShadowDefaultColor", "FontStyle", &dropShadowDefaultColor);
    list.AddColor("outerGlowDefaultColor", "FontStyle", &outerGlowDefaultColor);
    list.AddEnum(&align);
    list.AddEnum(&multiLine);
    list.AddBool("Is Clipped", "FontStyle", &isClipped);
}
