/*
 * Checks that QorGlyphsHelper::GetProxyGlyphs turns a list of glyph names, given as strings or as
 * named entries, into entities, compared here by the names of their definitions.
 */
#include "Game/Qor/QorGlyphsHelper.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

Strings DefNames(const EntityList& glyphs)
{
    Strings names;
    for (const Entity* glyph : glyphs)
        names.emplace_back(glyph->Def()->entityDefId.GetName());
    return names;
}
}

TEST(QorGlyphsHelperTest, NamedGlyphsBecomeTheirProxiesInOrderSkippingEmptyAndUnknownNames)
{
    ScopedWorldSystems systems;
    DynamicVector<DynamicString> names;
    DynamicVector<Qor::NamedEntry> entries;
    // The same names go into both kinds of list; the repeated one shows that duplicates are kept.
    for (const char* name : {"Item_GlyphOfDeepMending", "", "Item_GlyphOfMending", "Item_GlyphOfDeepMending"})
    {
        names.PushBack().Append(name);
        entries.PushBack().name.Append(name);
    }
    const Strings expected = {"Item_GlyphOfDeepMending", "Item_GlyphOfMending", "Item_GlyphOfDeepMending"};

    OutputCapture capture;
    EntityList glyphs;
    QorGlyphsHelper::GetProxyGlyphs(names, glyphs);
    EXPECT_EQ(expected, DefNames(glyphs));
    // The list still holds three glyphs from the call above, so a result of three, not six, shows
    // that it is cleared first.
    QorGlyphsHelper::GetProxyGlyphs(entries, glyphs);
    EXPECT_EQ(expected, DefNames(glyphs));
    EXPECT_TRUE(capture.IsClean());

    // A name of no definition is left out with the assertion; the list starts afresh each time.
    DynamicVector<DynamicString> withUnknown;
    withUnknown.PushBack().Append("Item_GlyphOfNothing");
    withUnknown.PushBack().Append("Item_GlyphOfMending");
    QorGlyphsHelper::GetProxyGlyphs(withUnknown, glyphs);
    EXPECT_EQ(Strings{"Item_GlyphOfMending"}, DefNames(glyphs));
    // The one unknown name gives one assertion, whereas the empty name above was skipped without
    // any.
    EXPECT_EQ(Strings{"proxyGlyph != NULL"}, capture.Asserts());
}
