/*
 * Checks text layout, measuring, font lookup, resource sharing and colours against a recording
 * drawing target, then draws glyphs through OpenGL and examines the pixels. The first fixture
 * writes a small font set into a scoped data folder, loads it through FontSystem, and turns the
 * recorded fill areas into Quad values to compare with expected ones. The second copies shipped
 * fonts and the Font shader into such a folder and reads the finished image back. In both, the
 * data files must be written and g_fontSystem set before the font system's Setup, and the fonts
 * are torn down before the global is cleared.
 */
#include "Core/Render/Font/Font.h"

#include "Core/Render/Font/FontId.h"
#include "Core/Render/Font/FontResource.h"
#include "Core/Render/Font/FontSet.h"
#include "Core/Render/Font/FontStyle.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "CorePlatform/OpenGl/GlPrim2D.h"
#include "CorePlatform/OpenGl/GlShaderSystemBatchShader.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Support/FakeTextureSystem.h"
#include "Support/FenWorldPackage.h"
#include "Support/LayoutFontFile.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingPrim2D.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlPrim2D.h"
#include "Support/ScopedGlShaders.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// "Debug", "Half" and "Shadowed" name the same font file, so they differ only in height and shadow
// and share one resource; "Flat" names the file of size 0. The order matters: a test takes
// "Shadowed" by its index, 2.
const char* const kFontSet = "\xEF\xBB\xBFTXT\r\n"
                             "versionNumber 0\r\n"
                             "fontCount 4\r\n"
                             "font\r\n\tid \"Debug\"\r\n\tosFileName \"layout\"\r\n\ttypefaceHeight 20\r\n"
                             "\thasDropShadow false\r\n"
                             "font\r\n\tid \"Half\"\r\n\tosFileName \"layout\"\r\n\ttypefaceHeight 10\r\n"
                             "\thasDropShadow false\r\n"
                             "font\r\n\tid \"Shadowed\"\r\n\tosFileName \"layout\"\r\n\ttypefaceHeight 20\r\n"
                             "\thasDropShadow true\r\n\tdropShadow\r\n\t\toffset 2.0, 1.0\r\n\t\tminDistance 0.25\r\n"
                             "\t\tmaxDistance 0.75\r\n"
                             "font\r\n\tid \"Flat\"\r\n\tosFileName \"flat\"\r\n\ttypefaceHeight 20\r\n"
                             "\thasDropShadow false\r\n";

// The item name "Test" goes with the file Font/Test.fontSet that SetUp writes, so the two have to
// change together.
const char* const kManifest = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem \"Test\"\r\n";

// A drawn glyph: its quad's left and top, and the left of its texture rectangle in page pixels.
struct Quad
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    int32_t pageX;

    // Compares all five fields, so a right position with the wrong glyph image still fails.
    bool operator==(const Quad&) const = default;
};

// Lets a failed comparison of quads print readable coordinates instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Quad& q)
{
    return out << "(" << q.left << ", " << q.top << ", " << q.right << ", " << q.bottom << " @" << q.pageX << ")";
}

// The page x of a character's image in the layout font.
int32_t PageX(char c)
{
    // Images lie 10 pixels apart in the order of kLayoutFontCharacters, so the character at index
    // 3 starts at page x 30. A character missing from that string gives npos, which becomes -1
    // here and so yields -10, a position no image has.
    return 10 * static_cast<int32_t>(kLayoutFontCharacters.find(c));
}

// Owns the whole environment of a test: captured output, data folder, fake textures, recording
// target and font system. Members are destroyed in reverse order of declaration, so the font
// system goes first and the output capture last.
class FontTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data.Write("Font/_FontManifest.fontManifest", kManifest);
        data.Write("Font/Test.fontSet", kFontSet);
        data.Write("Font/layout.fnt", LayoutFontFile());
        // A font file whose size is 0: every metric of it would divide by zero.
        data.Write("Font/flat.fnt", LayoutFontFile(0));
        data.Write("Texture/layout_page.tga", std::string("page"));
        g_fontSystem = &fonts;
        g_prim2D = &prim;
        // Needs the files above: the zero-size report comes from this call, so it fires for every
        // test of the fixture.
        fonts.Setup();
        // Reports of the set-up are checked where they matter.
        setupErrors = output.Errors();
        // Cleared after the copy is taken, so that the IsClean checks in the tests cover only what
        // the test body itself reports.
        output.Clear();
        // Left open for the whole test, so RenderText can be called at any point in the body;
        // TearDown closes it.
        prim.StartRendering(ShaderId::Font, Rect(0, 0, 1000, 1000), nullptr);
    }

    void TearDown() override
    {
        prim.StopRendering();
        // Some tests tear the font system down themselves, so a second teardown has to be skipped.
        if (fonts.IsSetup())
            fonts.Teardown();
        g_prim2D = nullptr;
        g_fontSystem = nullptr;
    }

    // The id has to be one from kFontSet and the font system set up, since the result is
    // dereferenced to return a reference.
    Font& Get(const char* id)
    {
        Font* font = fonts.FindFont(id);
        EXPECT_NE(font, nullptr) << id;
        return *font;
    }

    // The quads drawn by the text, in drawing order.
    std::vector<Quad> Draw(const char* text, const FontRect& layout, const FontStyle& style,
                           const char* fontId = "Debug", const PaintTextParams& params = PaintTextParams())
    {
        // Drops what earlier calls recorded, so the result holds this text alone. The new batches
        // stay in prim afterwards, where the shadow test reads their colours.
        prim.batches.clear();
        Get(fontId).RenderText(text, nullptr, 1.0f, FontRect(0, 0, 1000, 1000), layout, style, params);
        std::vector<Quad> quads;
        // Flattens the batches in the order they were recorded, so a shadow pass comes out before
        // its text. Corners 0 and 2 are opposite ones and give left, top, right and bottom. The
        // page is 200 pixels wide, so a leftU of 0.05 is page x 10; adding 0.5 before the cast
        // rounds, so 9.9999 does not become 9.
        for (const auto& batch : prim.batches)
            for (const Prim2DFillArea& area : batch)
                quads.push_back({area.corners[0].x, area.corners[0].y, area.corners[2].x, area.corners[2].y,
                                 static_cast<int32_t>(area.texRect.leftU * 200.0f + 0.5f)});
        return quads;
    }

    static FontStyle Style(FontAlignment align, FontMultiLineMode multiLine = FontMultiLineMode::Disabled,
                           bool isClipped = false)
    {
        FontStyle style(align);
        style.multiLine = multiLine;
        style.isClipped = isClipped;
        return style;
    }

    OutputCapture output;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    FakeTextureSystem textures;
    RecordingPrim2D prim;
    FontSystem fonts;
    std::vector<std::string> setupErrors;
};

// A quad of the layout font at (left, top) showing the character.
Quad At(int32_t left, int32_t top, char c)
{
    // The size of 10 by 20 is that of a glyph in a font of typeface height 20 at scale 1, so this
    // does not fit quads of "Half". At(5, 30, 'a') spans 5 to 15 across and 30 to 50 down.
    return {left, top, left + 10, top + 20, PageX(c)};
}

// One row of the layout table: the text, box and style to draw with "Debug", and the exact quads
// expected in drawing order. The name only labels failures.
struct LayoutCase
{
    const char* name;
    const char* text;
    FontRect layout;
    FontAlignment align;
    FontMultiLineMode multiLine;
    bool isClipped;
    std::vector<Quad> quads;
};

// Positions follow from 10-pixel advances and 20-pixel lines. Two centred lines of 30 pixels in a
// box of 40 by 100 start at x (40 - 30) / 2 = 5 and y (100 - 40) / 2 = 30. In the box from (10,
// 10) to (110, 60), "ab" is 20 wide: top right starts at 110 - 20 = 90, bottom centre at 10 + (100
// - 20) / 2 = 50 and 60 - 20 = 40, and left at y 10 + (50 - 20) / 2 = 25.
TEST_F(FontTest, TextIsLaidOutByItsAlignmentWrapAndClipping)
{
    // With wrapping, the space at a break yields no quad. A word too long for the box is split: 35
    // pixels hold three glyphs, so "abcdefgh" becomes rows of three, three and two. A line is
    // dropped when it starts below the box, not when it merely sticks out: in a height of 30 the
    // line at 20 is drawn although it ends at 50 - 10 = 40, and the one at 40 is not.
    const FontMultiLineMode wrap = FontMultiLineMode::EnabledWithWordWrap;
    // On a single line, clipping changes where a text that is too wide begins. Centring 80 pixels
    // in 35 would start left of the box, but the clipped text starts at 0, and 'd' is left out
    // because it would span 30 to 40. The kerning of the pair "AV" is -2, which puts 'V' at 8 and
    // shifts what follows, so 'a' lands at 18 instead of 20.
    const FontMultiLineMode single = FontMultiLineMode::Disabled;
    const LayoutCase cases[] = {
        {"two centred lines in a 100-pixel box at 30 and 50",
         "abc abc",
         FontRect(0, 0, 40, 100),
         FontAlignment::Center,
         wrap,
         false,
         {At(5, 30, 'a'), At(15, 30, 'b'), At(25, 30, 'c'), At(5, 50, 'a'), At(15, 50, 'b'), At(25, 50, 'c')}},
        {"two bottom lines end at the box's bottom",
         "ab ab",
         FontRect(0, 0, 25, 100),
         FontAlignment::BottomLeft,
         wrap,
         false,
         {At(0, 60, 'a'), At(10, 60, 'b'), At(0, 80, 'a'), At(10, 80, 'b')}},
        {"a line feed breaks a text that fits and is not drawn",
         "ab\ncd",
         FontRect(0, 0, 200, 100),
         FontAlignment::TopLeft,
         wrap,
         false,
         {At(0, 0, 'a'), At(10, 0, 'b'), At(0, 20, 'c'), At(10, 20, 'd')}},
        {"a long word breaks at the first character that does not fit",
         "abcdefgh",
         FontRect(0, 0, 35, 100),
         FontAlignment::TopLeft,
         wrap,
         false,
         {At(0, 0, 'a'), At(10, 0, 'b'), At(20, 0, 'c'), At(0, 20, 'd'), At(10, 20, 'e'), At(20, 20, 'f'),
          At(0, 40, 'g'), At(10, 40, 'h')}},
        {"a character wider than the box still gets a line of its own",
         "ab",
         FontRect(0, 0, 5, 100),
         FontAlignment::TopLeft,
         wrap,
         false,
         {At(0, 0, 'a'), At(0, 20, 'b')}},
        {"a clipped centred text starts at the left and is cut at the right",
         "abcdefgh",
         FontRect(0, 0, 35, 20),
         FontAlignment::Center,
         single,
         true,
         {At(0, 0, 'a'), At(10, 0, 'b'), At(20, 0, 'c')}},
        {"left is centred vertically",
         "ab",
         FontRect(10, 10, 110, 60),
         FontAlignment::Left,
         single,
         false,
         {At(10, 25, 'a'), At(20, 25, 'b')}},
        {"top right",
         "ab",
         FontRect(10, 10, 110, 60),
         FontAlignment::TopRight,
         single,
         false,
         {At(90, 10, 'a'), At(100, 10, 'b')}},
        {"bottom centre",
         "ab",
         FontRect(10, 10, 110, 60),
         FontAlignment::BottomCenter,
         single,
         false,
         {At(50, 40, 'a'), At(60, 40, 'b')}},
        {"a character without a glyph is drawn as the question mark",
         "azb",
         FontRect(0, 0, 100, 20),
         FontAlignment::TopLeft,
         single,
         false,
         {At(0, 0, 'a'), At(10, 0, '?'), At(20, 0, 'b')}},
        {"a line feed on one line draws nothing and does not advance",
         "a\nb",
         FontRect(0, 0, 100, 20),
         FontAlignment::TopLeft,
         single,
         false,
         {At(0, 0, 'a'), At(10, 0, 'b')}},
        {"kerning moves the next glyph",
         "AVa",
         FontRect(0, 0, 100, 20),
         FontAlignment::TopLeft,
         single,
         false,
         {At(0, 0, 'A'), At(8, 0, 'V'), At(18, 0, 'a')}},
        {"a line below the box is not drawn",
         "ab ab ab",
         FontRect(0, 0, 25, 30),
         FontAlignment::TopLeft,
         wrap,
         false,
         {At(0, 0, 'a'), At(10, 0, 'b'), At(0, 20, 'a'), At(10, 20, 'b')}},
    };
    for (const LayoutCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Draw(c.text, c.layout, Style(c.align, c.multiLine, c.isClipped)), c.quads);
    }
    // The message is evaluated only when the check fails, and it falls back to the first assert if
    // no error was captured.
    EXPECT_TRUE(output.IsClean()) << (output.Errors().empty() ? output.Asserts()[0] : output.Errors()[0]);
}

// The empty text depends on the mode: without wrapping it counts as one line of 20, with wrapping
// there are no lines at all and the height is 0. Callers that size a box from this query get
// different results for the two modes.
TEST_F(FontTest, AnEmptyTextIsOneLineHighWithoutWrapAndNothingWithIt)
{
    Font& font = Get("Debug");
    EXPECT_EQ(font.QueryTextHeight("", Style(FontAlignment::Left), 1.0f, 100.0f), 20.0f);
    EXPECT_EQ(
        font.QueryTextHeight("", Style(FontAlignment::Left, FontMultiLineMode::EnabledWithWordWrap), 1.0f, 100.0f),
        0.0f);
    // Three wrapped lines, and half as much for the font of half the height.
    const FontStyle wrapped = Style(FontAlignment::Left, FontMultiLineMode::EnabledWithWordWrap);
    // "ab" is 20 wide and two such words would need at least 40, so a width of 25 leaves one word
    // a line: 3 * 20 = 60. For "Half" both the glyphs and the width are halved, which keeps the
    // same breaks and gives 3 * 10 = 30.
    EXPECT_EQ(font.QueryTextHeight("ab ab ab", wrapped, 1.0f, 25.0f), 60.0f);
    EXPECT_EQ(Get("Half").QueryTextHeight("ab ab ab", wrapped, 1.0f, 12.5f), 30.0f);
    // A query draws nothing.
    EXPECT_TRUE(prim.batches.empty());
}

// "AV" measures 10 + 10 - 2 = 18; scale 2 doubles it to 36, and the typeface height of 10 halves
// it to 9. The three bytes E2 98 BA are a single character, so the mixed text counts 'a', one
// question mark and 'b', which makes 30.
TEST_F(FontTest, TheWidthSumsAdvancesAndKerningScaledByTheTypefaceHeight)
{
    EXPECT_EQ(Get("Debug").MeasureTextWidth("AV", 1.0f), 18.0f);
    EXPECT_EQ(Get("Debug").MeasureTextWidth("AV", 2.0f), 36.0f);
    EXPECT_EQ(Get("Half").MeasureTextWidth("AV", 1.0f), 9.0f);
    // A character without a glyph measures as the question mark; a line feed measures nothing.
    EXPECT_EQ(Get("Debug").MeasureTextWidth("a\xE2\x98\xBA\nb", 1.0f), 30.0f);
    // The kerning of -2 is scaled too: -2 * 1.5 = -3.
    EXPECT_EQ(Get("Debug").GetKerning('A', 'V', 1.5f), -3);
    EXPECT_EQ(Get("Half").GetLineHeight(1.0f), 10.0f);
}

TEST_F(FontTest, FontsOfOneFileShareOneCountedResource)
{
    // Four fonts but two files, "layout" and "flat", so there are two resources. The first is
    // counted three times, once for each font that names it.
    ASSERT_EQ(fonts.GetResources().Count(), 2);
    FontResource* shared = Get("Debug").resource;
    EXPECT_EQ(Get("Half").resource, shared);
    EXPECT_EQ(Get("Shadowed").resource, shared);
    EXPECT_EQ(shared->refCount, 3);
    EXPECT_NE(Get("Flat").resource, shared);
    // Teardown has to empty both lists; shared is not read after this point.
    fonts.Teardown();
    EXPECT_EQ(fonts.GetResources().Count(), 0);
    EXPECT_EQ(fonts.GetFontSets().Count(), 0);
    EXPECT_TRUE(output.IsClean());
}

// The report is raised while SetUp loads the fonts, so it is looked for in setupErrors, not in
// output. The font still exists and can be found, and the final check shows that using it reports
// nothing more.
TEST_F(FontTest, AFontFileOfSizeZeroIsReportedAndItsFontDrawsAndMeasuresNothing)
{
    ASSERT_FALSE(setupErrors.empty());
    // rfind with position 0 returning 0 means that the message starts with this text; what follows
    // it is left open.
    EXPECT_EQ(setupErrors[0].rfind("Font file has a zero font size, scaleW or scaleH and draws nothing: flat", 0), 0u);
    EXPECT_TRUE(Draw("abc", FontRect(0, 0, 100, 20), Style(FontAlignment::TopLeft), "Flat").empty());
    EXPECT_EQ(Get("Flat").MeasureTextWidth("abc", 1.0f), 0.0f);
    EXPECT_EQ(Get("Flat").GetLineHeight(1.0f), 0.0f);
    EXPECT_TRUE(output.IsClean());
}

// FindFont returns null silently, while FindFontOrDebug reports the name with the caller's context
// and falls back to "Debug". The single captured error after both calls shows that only the second
// one reports.
TEST_F(FontTest, AMissingFontIsReportedAndResolvesToTheDebugFont)
{
    EXPECT_EQ(fonts.FindFont("Missing"), nullptr);
    EXPECT_EQ(fonts.FindFontOrDebug("Missing", "a window"), &Get("Debug"));
    ASSERT_EQ(output.Errors().size(), 1u);
    EXPECT_EQ(output.Errors()[0], "Failed to find FontId: Missing\n\nError Context:\na window");
    fonts.Teardown();
    output.Clear();
    // Not set up: nothing is found and nothing reported.
    EXPECT_EQ(fonts.FindFontOrDebug("Missing", "a window"), nullptr);
    EXPECT_EQ(fonts.DebugFont(), nullptr);
    EXPECT_TRUE(output.IsClean());
}

// A FontId holds a name and finds its font when asked. "Half" at scale 1.5 has a line height of 10
// * 1.5 = 15, and its "ab" measures 5 + 5 = 10.
TEST_F(FontTest, AFontIdResolvesOncePerGenerationAndAnEmptyNameIsTheDebugFont)
{
    FontId half("Half");
    FontId empty;
    EXPECT_EQ(half.GetFont(), &Get("Half"));
    EXPECT_EQ(empty.GetFont(), &Get("Debug"));
    EXPECT_EQ(half.GetLineHeight(1.5f), 15);
    EXPECT_EQ(half.MeasureTextWidth("ab", 1.0f), 10.0f);
    // A new generation looks the name up again: after the teardown there is nothing to find.
    fonts.Teardown();
    // The font found earlier must not be returned here; without a font the line height is 0.
    EXPECT_EQ(half.GetFont(), nullptr);
    EXPECT_EQ(half.GetLineHeight(1.0f), 0);
    fonts.Setup();
    // The null result from the torn-down state must not stick either: once the fonts are set up
    // again the same FontId finds the new font.
    EXPECT_EQ(half.GetFont(), &Get("Half"));
    // The one error is the zero-size report of the second Setup, so the lookups that found nothing
    // stayed silent.
    EXPECT_TRUE(output.Errors().size() == 1 && output.Errors()[0].find("flat") != std::string::npos);
}

// Turns a colour into text listing its four channels, so a mismatch shows their values.
std::string Rgba(const Color& color)
{
    return testing::PrintToString(std::vector<float>{color.r, color.g, color.b, color.a});
}

// Parameters for one drawing of "Shadowed" and the colours expected in its two passes.
struct ColorCase
{
    const char* name;
    PaintTextParams params;
    Color text;
    Color shadow;
};

TEST_F(FontTest, TheShadowPassDrawsTheSameQuadsFirstInItsColourScaledByTheTextsAlpha)
{
    PaintTextParams scaled;
    scaled.hasAlphaScale = true;
    scaled.alphaScale = 0.5f;
    PaintTextParams explicitColor(Color(0.0f, 1.0f, 0.0f, 0.25f));
    explicitColor.hasAlphaScale = true;
    explicitColor.alphaScale = 0.5f;
    PaintTextParams shadowColor;
    shadowColor.hasDropShadowColor = true;
    shadowColor.dropShadowColor = Color(1.0f, 0.0f, 0.0f, 0.5f);
    const ColorCase cases[] = {
        {"the style's colours", PaintTextParams(), Color(1, 1, 1, 1), Color(0, 0, 0, 1)},
        {"an alpha scale", scaled, Color(1, 1, 1, 0.5f), Color(0, 0, 0, 0.5f)},
        {"an explicit colour replaces the scaled alpha", explicitColor, Color(0, 1, 0, 0.25f), Color(0, 0, 0, 0.25f)},
        {"a shadow colour", shadowColor, Color(1, 1, 1, 1), Color(1, 0, 0, 0.5f)},
    };
    for (const ColorCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<Quad> quads =
            Draw("ab", FontRect(0, 0, 100, 20), Style(FontAlignment::TopLeft), "Shadowed", c.params);
        // Batch 0 is the shadow and batch 1 the text. The check is fatal because both are indexed
        // below.
        ASSERT_EQ(prim.batches.size(), 2u);
        // The quads of both passes coincide: the font's shadow offset of 2.0, 1.0 does not appear
        // in the corners.
        ASSERT_EQ(quads, (std::vector<Quad>{At(0, 0, 'a'), At(10, 0, 'b'), At(0, 0, 'a'), At(10, 0, 'b')}));
        EXPECT_EQ(Rgba(prim.batches[0][0].color), Rgba(c.shadow));
        EXPECT_EQ(Rgba(prim.batches[1][0].color), Rgba(c.text));
    }
}

TEST_F(FontTest, ATextBeyondTheSharedBufferIsReportedAndDrawnCutToIt)
{
    // Has to be longer than kWideTextCapacity - 1 for the cut to happen. At 10 pixels a glyph it
    // takes 30000, well inside the box of 100000, so the buffer is the only limit.
    const std::string text(3000, 'a');
    const std::vector<Quad> quads = Draw(text.c_str(), FontRect(0, 0, 100000, 20), Style(FontAlignment::TopLeft));
    EXPECT_EQ(quads.size(), static_cast<size_t>(FontSystem::kWideTextCapacity - 1));
    ASSERT_FALSE(output.Errors().empty());
    EXPECT_EQ(output.Errors()[0].rfind("Failed to convert from Utf8 to Utf16: ", 0), 0u);
    // A character of two code units that would not fit whole is left out.
    const std::string longer = std::string(FontSystem::kWideTextCapacity - 2, 'a') + "\xF0\x9F\x98\x80";
    // The last character needs two UTF-16 code units. After kWideTextCapacity - 2 letters there is
    // room for just one more, so neither half is written and the count stays at the letters.
    EXPECT_EQ(fonts.ConvertToWideText(longer.c_str()), FontSystem::kWideTextCapacity - 2);
}

// Index 2 is "Shadowed", the third font in kFontSet, and the expected numbers are those of its
// dropShadow block.
TEST_F(FontTest, AFontSetWritesTheFieldsItReads)
{
    FontSet* set = fonts.GetFontSets()[0];
    ASSERT_EQ(set->fonts.Count(), 4);
    const Font& shadowed = set->fonts[2];
    EXPECT_TRUE(shadowed.hasDropShadow);
    EXPECT_EQ(shadowed.dropShadow.offset.x, 2.0f);
    EXPECT_EQ(shadowed.dropShadow.offset.y, 1.0f);
    EXPECT_EQ(shadowed.dropShadow.minDistance, 0.25f);
    EXPECT_EQ(shadowed.dropShadow.maxDistance, 0.75f);
}
} // namespace

namespace
{
// The shipped fonts drawn by the device through the shipped Font effect.
class FontRenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failure here ends SetUp and skips the test body, but TearDown still runs; it therefore
        // copes with fonts that are not set up and an empty gl.
        ASSERT_TRUE(shaders.IsCreated());
        for (const char* file :
             {"Shader/Font.fxo", "Font/_FontManifest.fontManifest", "Font/Interface.fontSet", "Font/InfoCard.fontSet",
              "Font/Hud.fontSet", "Font/debug.fnt", "Font/interface.fnt", "Font/infocard.fnt",
              "Texture/font_debug_0.tga", "Texture/font_interface_0.tga", "Texture/font_infocard_0.tga"})
            shaders.data.Write(file, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + file));
        // The shader has to be set up from the copied files before the drawing object is created
        // on top of it.
        shaders.SetupWith(ShaderId::Font);
        shaders.scoped.Device().GetBackBufferSize(width, height);
        gl = std::make_unique<ScopedGlPrim2D>(shaders);
        prim = &gl->Prim();
        g_fontSystem = &fonts;
        fonts.Setup();
    }

    void TearDown() override
    {
        // The fonts are released while the drawing object and the device still exist; gl goes
        // last.
        if (fonts.IsSetup())
            fonts.Teardown();
        g_fontSystem = nullptr;
        gl.reset();
    }

    // Draws one text centred in the box and returns the whole back buffer. The clip rectangle
    // covers the full surface, so pixels outside the box would show up in the image. An unknown
    // font fails the test but still completes the pass and the read-back.
    RenderedImage DrawText(const char* fontId, const char* text, const FontRect& box, const PaintTextParams& params)
    {
        Font* font = fonts.FindFont(fontId);
        EXPECT_NE(font, nullptr) << fontId;
        shaders.BeginFrame();
        prim->StartRendering(ShaderId::Font, Rect(0, 0, width, height), nullptr);
        if (font != nullptr)
            font->RenderText(text, nullptr, 1.0f, FontRect(0, 0, static_cast<float>(width), static_cast<float>(height)),
                             box, FontStyle(FontAlignment::Center), params);
        prim->StopRendering();
        return shaders.ReadBack();
    }

    ScopedGlShaders shaders;
    int32_t width = 0;
    int32_t height = 0;
    // Created in SetUp, once the shaders are ready, and hence held by pointer; prim below points
    // into it and owns nothing.
    std::unique_ptr<ScopedGlPrim2D> gl;
    GlPrim2D* prim = nullptr;
    FontSystem fonts;
};

// The box is smaller than the surface, so misplaced glyphs are caught by position, while the exact
// count catches lost or doubled pixels.
TEST_F(FontRenderTest, ATextInTheShippedDebugFontLightsPixelsOnlyInsideItsLayoutBox)
{
    const FontRect box(10.0f, 12.0f, 54.0f, 30.0f);
    const RenderedImage image = DrawText("Debug", "Hi?", box, PaintTextParams());
    int32_t litCount = 0;
    for (int32_t y = 0; y < image.size.height; ++y)
    {
        for (int32_t x = 0; x < image.size.width; ++x)
        {
            const uint32_t rgb = image.RgbAt(x, y);
            if (rgb == 0)
                continue;
            ++litCount;
            // Only full white is accepted, so a glyph edge blurred by filtering or a half-pixel
            // shift would fail here.
            EXPECT_EQ(rgb, 0xFFFFFFu) << x << ", " << y;
            EXPECT_TRUE(x >= box.left && x < box.right && y >= box.top && y < box.bottom) << x << ", " << y;
        }
    }
    // "H", "i" and "?" of the 5 x 7 drawings: 17 + 9 + 9 pixels.
    EXPECT_EQ(litCount, 35);
    EXPECT_TRUE(shaders.capture.Asserts().empty()) << shaders.capture.Asserts()[0];
    EXPECT_TRUE(shaders.capture.Errors().empty()) << shaders.capture.Errors()[0];
}

TEST_F(FontRenderTest, TheShadowPassDrawsTheGlyphsDisplacedByTheShadowsOffsetUnderTheText)
{
    PaintTextParams params;
    params.hasDropShadowColor = true;
    // Opaque, so that an uncovered shadow pixel over black reads back as exactly FF0000.
    params.dropShadowColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    const RenderedImage image = DrawText("Interface_Heading", "T", FontRect(0, 0, 64, 48), params);
    int32_t whiteCount = 0;
    int32_t redCount = 0;
    // Both loops start at 1 because the check below reads the pixel at x - 1, y - 1.
    for (int32_t y = 1; y < image.size.height; ++y)
    {
        for (int32_t x = 1; x < image.size.width; ++x)
        {
            const uint32_t rgb = image.RgbAt(x, y);
            whiteCount += rgb == 0xFFFFFFu ? 1 : 0;
            if (rgb != 0xFF0000u)
                continue;
            ++redCount;
            // The shadow of the glyph pixel one up and to the left, showing where the text does not cover it.
            EXPECT_EQ(image.RgbAt(x - 1, y - 1), 0xFFFFFFu) << x << ", " << y;
        }
    }
    // "T" drawn two screen pixels a drawn pixel: 11 pixels of 4.
    EXPECT_EQ(whiteCount, 44);
    // Without this the check in the loop would also pass if no shadow had been drawn.
    EXPECT_GT(redCount, 0);
    EXPECT_TRUE(shaders.capture.Asserts().empty()) << shaders.capture.Asserts()[0];
}
} // namespace
