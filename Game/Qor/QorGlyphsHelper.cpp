#include "Game/Qor/QorGlyphsHelper.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/EntityDefId.h"

namespace
{
void AppendProxyGlyph(const char* glyphName, EntityList& glyphs)
{
    if (IsStringEmpty(glyphName))
        return;
    EntityDefId id;
    id.SetName(glyphName);
    Entity* proxyGlyph = id.GetProxyEntity();
    if (ASSERT(proxyGlyph != NULL))
        glyphs.PushBack(proxyGlyph);
}
}

void QorGlyphsHelper::GetProxyGlyphs(const DynamicVector<DynamicString>& glyphNames, EntityList& glyphs)
{
    glyphs.Clear();
    for (const DynamicString& glyphName : glyphNames)
        AppendProxyGlyph(glyphName, glyphs);
}

void QorGlyphsHelper::GetProxyGlyphs(const DynamicVector<Qor::NamedEntry>& glyphNames, EntityList& glyphs)
{
    glyphs.Clear();
    for (const Qor::NamedEntry& glyphName : glyphNames)
        AppendProxyGlyph(glyphName.name, glyphs);
}
