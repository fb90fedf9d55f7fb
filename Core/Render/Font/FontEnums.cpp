/*
 * Defines the reflection entries of the two text layout enums, in the group "FontStyle".
 */
#include "Core/Render/Font/FontEnums.h"

DEFINE_ENUM_REFLECTION_ENTRY(FontMultiLineMode, "MultiLine", "FontStyle")

DEFINE_ENUM_REFLECTION_ENTRY(FontAlignment, "Align", "FontStyle")
