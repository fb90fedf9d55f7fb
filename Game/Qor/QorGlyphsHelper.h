// Glyph names of the online service (a hero's glyph pages and rewards) as the proxy entities of
// their definitions, for the front end to draw and describe.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/EntityList.h"
#include "Game/Qor/Generated/NamedEntry.h"

namespace QorGlyphsHelper
{
// Clears glyphs, then appends the proxy entity of each named definition in order, skipping empty
// names; a name whose definition has no proxy entity asserts and is skipped.
void GetProxyGlyphs(const DynamicVector<DynamicString>& glyphNames, EntityList& glyphs);
void GetProxyGlyphs(const DynamicVector<Qor::NamedEntry>& glyphNames, EntityList& glyphs);
}
