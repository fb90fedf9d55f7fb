/*
 * Archives a style through the header's Visit and gives the reflection list pointers to this
 * object's own members, the two enums passed without a name or group.
 */
#include "Core/Render/Font/FontStyle.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Reflect/ReflectionValueList.h"

DEFINE_READ_WRITE_THROUGH_VISIT(FontStyle)

void FontStyle::AddValues(ReflectionValueList& list)
{
    list.AddColor("textDefaultColor", "FontStyle", &textDefaultColor);
    list.AddColor("dropShadowDefaultColor", "FontStyle", &dropShadowDefaultColor);
    list.AddColor("outerGlowDefaultColor", "FontStyle", &outerGlowDefaultColor);
    list.AddEnum(&align);
    list.AddEnum(&multiLine);
    list.AddBool("Is Clipped", "FontStyle", &isClipped);
}
