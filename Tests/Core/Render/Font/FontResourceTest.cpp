/*
 * Loads binary font files, shipped ones and ones built byte by byte, and checks which metrics,
 * glyphs, pages and kerning survive and what is reported. A file is a four-byte header followed by
 * blocks, each with a type byte, a four-byte size and its data; blocks read whole are kept when a
 * later one is bad. Setup prepares the glyph pool and loads the named file, Teardown gives the
 * page textures back, and a resource is torn down before it is set up again. The output is cleared
 * between cases as well, because its messages add up.
 */
#include "Core/Render/Font/FontResource.h"

#include "Core/File/MemoryStream.h"
#include "Core/Render/Texture/Texture.h"
#include "Support/FakeTextureSystem.h"
#include "Support/FontFileBytes.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Three glyphs on one 64 x 32 page; "A" is followed by kerning for "V".
const std::vector<FontFileChar> kThreeChars = {
    {'A', 0, 0, 8, 10, 0, 1, 9, 0, 15},
    {'V', 8, 0, 8, 10, 0, 1, 9, 0, 15},
    {'?', 16, 0, 6, 10, 1, 1, 8, 0, 15},
};

FontFileBytes ThreeCharFont()
{
    FontFileBytes file;
    // Blocks are appended in the order of these calls, which is the order the loader meets them
    // in.
    file.Info(16).Common(18, 14, 64, 32, 1).Pages({"page.tga"}).Chars(kThreeChars).Kerning({{'A', 'V', -2}});
    return file;
}

// A file that cannot be opened gives an empty vector, so the caller checks the size before using
// the bytes.
std::vector<uint8_t> ReadShipped(const std::string& name)
{
    std::ifstream file(std::string(TestPaths::DataDir()) + "/Font/" + name + ".fnt", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class FontResourceTest : public ::testing::Test
{
protected:
    // Runs before the fixture's members are destroyed, so the page textures go back to a texture
    // system that still exists.
    void TearDown() override { resource.Teardown(); }

    // The bytes as the file "Font/<name>.fnt", set up as a font's resource would be.
    void LoadFile(const std::vector<uint8_t>& bytes, const std::string& name = "test")
    {
        // The file has to be in place before Setup, which looks it up by its name without folder
        // and extension.
        data.Write("Font/" + name + ".fnt", bytes);
        // The page images the files name, so that their pages resolve.
        for (const char* page : {"page", "page_a", "page_b"})
            data.Write(std::string("Texture/") + page + ".tga", std::string("page"));
        resource.Setup(name.c_str());
    }

    // Swaps the temporary folder for the shipped data; call it before the first Setup of a shipped
    // font.
    void UseShippedData()
    {
        data.GetDataSystem().TeardownProvider();
        data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    }

    // The first count bytes, read straight from memory.
    void LoadBytes(const std::vector<uint8_t>& bytes, size_t count)
    {
        // An empty name prepares the glyph pool without reading a file, so the stream below is the
        // only source of data.
        resource.Setup("");
        // Gives a stream of length 0 a valid address to point at.
        static const uint8_t kNoBytes = 0;
        MemoryStream stream(count > 0 ? bytes.data() : &kNoBytes, static_cast<uint32_t>(count));
        resource.LoadBinaryFont(stream);
    }

    // Declared first and therefore destroyed last, so it still hears what the other members report
    // while they go away.
    OutputCapture output;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    FakeTextureSystem textures;
    FontResource resource;
};

struct ShippedFontCase
{
    const char* fileName;
    uint16_t fontSize;
    uint16_t lineHeight;
    uint16_t base;
    uint16_t pageSize;
    const char* pageName;
    // The adjustment between "T" and "o", a pair both shipped fonts have.
    int32_t kerningTo;
};

TEST_F(FontResourceTest, TheShippedFontsLoadTheirMetricsGlyphsPageAndKerning)
{
    UseShippedData();
    const ShippedFontCase cases[] = {
        {"debug", 10, 10, 7, 128, "font_debug_0", -1},
        {"interface", 20, 20, 14, 256, "font_interface_0", -2},
    };
    for (const ShippedFontCase& c : cases)
    {
        SCOPED_TRACE(c.fileName);
        // A local resource, which the fixture's TearDown does not know; it is torn down at the end
        // of the loop.
        FontResource shipped;
        shipped.Setup(c.fileName);
        EXPECT_EQ(shipped.fontSize, c.fontSize);
        EXPECT_EQ(shipped.lineHeight, c.lineHeight);
        EXPECT_EQ(shipped.base, c.base);
        EXPECT_EQ(shipped.scaleW, c.pageSize);
        EXPECT_EQ(shipped.scaleH, c.pageSize);
        // Printable ASCII, space to tilde.
        EXPECT_EQ(shipped.GetGlyphCount(), 95);
        ASSERT_EQ(shipped.pageTextures.Count(), 1);
        ASSERT_NE(shipped.pageTextures[0].texture, nullptr);
        EXPECT_STREQ(shipped.pageTextures[0].texture->GetName(), c.pageName);
        EXPECT_EQ(shipped.GetKerningPairWidthAdjustment(shipped.FindBestGlyph('T'), 'o'), c.kerningTo);
        // A pair without an entry adjusts nothing and is not an error.
        EXPECT_EQ(shipped.GetKerningPairWidthAdjustment(shipped.FindBestGlyph('T'), 'x'), 0);
        shipped.Teardown();
    }
    // The message is built only on failure, and then at least one of the two lists has an entry to
    // show.
    EXPECT_TRUE(output.IsClean()) << (output.Errors().empty() ? output.Asserts()[0] : output.Errors()[0]);
}

// Loads the file cut at each possible length. A block counts when it is there to its last byte,
// and otherwise leaves its values at zero.
TEST_F(FontResourceTest, EveryCutOfAShippedFileKeepsTheBlocksReadWholeAndReadsNothingBeyond)
{
    UseShippedData();
    const std::vector<uint8_t> bytes = ReadShipped("debug");
    // The 95 glyph records of 20 bytes alone take 1900 bytes, so a missing or wrong file stops
    // here.
    ASSERT_GT(bytes.size(), 1900u);
    // Where each block of the shipped file starts and ends.
    std::vector<size_t> blockStarts;
    std::vector<size_t> blockEnds;
    // Starts behind the four header bytes and steps over five bytes of type and size plus the
    // data. It ends when no full block header fits any more.
    for (size_t at = 4; at + 5 <= bytes.size();)
    {
        // The size is stored with its lowest byte first.
        const size_t size = bytes[at + 1] | bytes[at + 2] << 8 | bytes[at + 3] << 16 | bytes[at + 4] << 24;
        blockStarts.push_back(at);
        at += 5 + size;
        blockEnds.push_back(at);
    }
    ASSERT_EQ(blockEnds.size(), 5u);
    ASSERT_EQ(blockEnds.back(), bytes.size());
    // True from the first data byte on. A cut within the five bytes of type and size is not inside
    // data, and the loader takes it as the end of the file.
    const auto isInsideBlockData = [&](size_t cut) {
        for (size_t b = 0; b < blockStarts.size(); ++b)
            if (cut >= blockStarts[b] + 5 && cut < blockEnds[b])
                return true;
        return false;
    };
    for (size_t cut = 0; cut <= bytes.size(); ++cut)
    {
        SCOPED_TRACE(cut);
        LoadBytes(bytes, cut);
        EXPECT_TRUE(output.Asserts().empty()) << output.Asserts()[0];
        EXPECT_EQ(resource.fontSize, cut >= blockEnds[0] ? 10 : 0);
        EXPECT_EQ(resource.scaleW, cut >= blockEnds[1] ? 128 : 0);
        EXPECT_EQ(resource.pageTextures.Count(), cut >= blockEnds[2] ? 1 : 0);
        EXPECT_EQ(resource.GetGlyphCount(), cut >= blockEnds[3] ? 95 : 0);
        const bool hasKerning = resource.GetKerningPairWidthAdjustment(resource.FindBestGlyph('T'), 'o') != 0;
        // Kerning is the last block, so it appears with the complete file alone.
        EXPECT_EQ(hasKerning, cut >= blockEnds[4]);
        // A cut header, a block cut inside its data and a file without its metrics are reported;
        // a file that ends right after a block is not.
        const bool isReported = cut < 4 || cut < blockEnds[1] || isInsideBlockData(cut);
        EXPECT_EQ(!output.Errors().empty(), isReported);
        resource.Teardown();
        output.Clear();
        // One wrong cut usually means many, so the loop stops at the first instead of repeating
        // the failure for the rest.
        if (HasFailure())
            break;
    }
}

TEST_F(FontResourceTest, ABlockLargerThanTheRestOfTheFileIsRefusedBeforeAnythingIsAllocated)
{
    FontFileBytes file;
    file.Info(16);
    // A chars block announcing nearly 4 GB: making room for it first would exhaust memory.
    file.bytes.push_back(4);
    // Lowest byte first, F0 FF FF FF is 0xFFFFFFF0, or 4294967280.
    for (uint8_t b : {0xF0, 0xFF, 0xFF, 0xFF})
        file.bytes.push_back(b);
    // Room for two glyph records really follows, and still none may be read from a block with a
    // false size.
    file.bytes.insert(file.bytes.end(), 40, 0);
    LoadFile(file.bytes);
    EXPECT_EQ(resource.fontSize, 16);
    EXPECT_EQ(resource.GetGlyphCount(), 0);
    // Just the first error is compared, because a font without its Common block is reported too.
    ASSERT_FALSE(output.Errors().empty());
    EXPECT_EQ(output.Errors()[0], "Font file block is larger than the rest of the file: test\n\nBlockType = 4\n"
                                  "BlockSize = 4294967280");
}

// The blocks are sized correctly but end in the middle of a record. The whole records count and
// the rest is dropped without a report.
TEST_F(FontResourceTest, RecordsCutByTheirBlocksEndAreIgnored)
{
    std::vector<uint8_t> chars = FontFileBytes::CharRecords(kThreeChars);
    // Two records of 20 bytes and 13 bytes of the third, so "?" is lost.
    chars.resize(2 * 20 + 13);
    FontFileBytes file;
    file.Info(16).Common(18, 14, 64, 32, 1).Pages({"page.tga"}).Block(4, chars);
    // A kerning record is ten bytes: two codes of four bytes and a signed 16-bit amount, here FE
    // FF = -2. Five bytes of a second record follow.
    std::vector<uint8_t> kerning = {'A', 0, 0, 0, 'V', 0, 0, 0, 0xFE, 0xFF, 'V', 0, 0, 0, 'A'};
    file.Block(5, kerning);
    LoadFile(file.bytes);
    EXPECT_EQ(resource.GetGlyphCount(), 2);
    EXPECT_EQ(resource.GetKerningPairWidthAdjustment(resource.FindBestGlyph('A'), 'V'), -2);
    EXPECT_TRUE(output.Errors().empty()) << output.Errors()[0];
}

// The header is checked before any block, so even the font size stays 0, and the missing metrics
// are not reported on top.
TEST_F(FontResourceTest, AFourthHeaderByteOfTwoIsRejected)
{
    FontFileBytes file(2);
    file.Info(16).Common(18, 14, 64, 32, 1).Pages({"page.tga"}).Chars(kThreeChars);
    LoadFile(file.bytes);
    EXPECT_EQ(resource.GetGlyphCount(), 0);
    EXPECT_EQ(resource.fontSize, 0);
    ASSERT_EQ(output.Errors().size(), 1u);
    EXPECT_EQ(output.Errors()[0], "Invalid binary header found in font file: test");
}

TEST_F(FontResourceTest, AFontWithoutTheUnicodeFlagIsReportedAndLoadsAllItsGlyphs)
{
    FontFileBytes file;
    // The second argument replaces the flags with a value that lacks the unicode flag.
    file.Info(16, 0x80).Common(18, 14, 64, 32, 1).Pages({"page.tga"}).Chars(kThreeChars);
    LoadFile(file.bytes);
    EXPECT_EQ(resource.GetGlyphCount(), 3);
    ASSERT_EQ(output.Errors().size(), 1u);
    EXPECT_EQ(output.Errors()[0], "Font is not unicode: test");
}

// The repeated "A" is told apart by its advance of 30. The first record's 9 must remain, and the
// count stays at 3.
TEST_F(FontResourceTest, TheFirstOfTwoCharRecordsWithOneIdStays)
{
    std::vector<FontFileChar> chars = kThreeChars;
    FontFileChar second = chars[0];
    second.xadvance = 30;
    chars.push_back(second);
    FontFileBytes file;
    file.Info(16).Common(18, 14, 64, 32, 1).Pages({"page.tga"}).Chars(chars);
    LoadFile(file.bytes);
    EXPECT_EQ(resource.GetGlyphCount(), 3);
    EXPECT_EQ(resource.FindBestGlyph('A')->xadvance, 9);
    ASSERT_EQ(output.Errors().size(), 1u);
    EXPECT_EQ(output.Errors()[0], "Font already has a glyph for character.\n\nFont=test\nChar=65");
}

// The entry for "Z" must be dropped and not attached to the fallback glyph, or all missing
// characters would be kerned like "Z". The valid entry behind it is still read.
TEST_F(FontResourceTest, KerningWhoseFirstCharacterHasNoGlyphIsIgnored)
{
    FontFileBytes file;
    file.Info(16)
        .Common(18, 14, 64, 32, 1)
        .Pages({"page.tga"})
        .Chars(kThreeChars)
        .Kerning({{'Z', 'A', -3}, {'V', 'A', -1}});
    LoadFile(file.bytes);
    EXPECT_EQ(resource.GetKerningPairWidthAdjustment(resource.FindBestGlyph('V'), 'A'), -1);
    // "Z" falls back to "?", which has no kerning of its own.
    EXPECT_EQ(resource.GetKerningPairWidthAdjustment(resource.FindBestGlyph('Z'), 'A'), 0);
    EXPECT_TRUE(output.IsClean());
}

// The unknown block stands before the glyphs: the metrics ahead of it stay, and the glyphs behind
// it are never reached.
TEST_F(FontResourceTest, AnUnexpectedBlockTypeStopsTheReadingAndKeepsWhatWasRead)
{
    FontFileBytes file;
    file.Info(16).Common(18, 14, 64, 32, 1).Block(6, {1, 2, 3}).Chars(kThreeChars);
    LoadFile(file.bytes);
    EXPECT_EQ(resource.lineHeight, 18);
    EXPECT_EQ(resource.GetGlyphCount(), 0);
    ASSERT_EQ(output.Errors().size(), 1u);
    EXPECT_EQ(output.Errors()[0], "Unexpected block type found in font file: test\n\nBlockType = 6");
}

TEST_F(FontResourceTest, AZeroFontSizeOrTextureScaleIsReportedAndLeavesTheFontUndrawable)
{
    struct ZeroCase
    {
        uint16_t fontSize;
        uint16_t scaleW;
        uint16_t scaleH;
    };
    // One value is zero at a time, so each is shown to be enough by itself.
    for (const ZeroCase& c : {ZeroCase{0, 64, 32}, ZeroCase{16, 0, 32}, ZeroCase{16, 64, 0}})
    {
        SCOPED_TRACE(testing::Message() << c.fontSize << " " << c.scaleW << " " << c.scaleH);
        FontFileBytes file;
        file.Info(c.fontSize).Common(18, 14, c.scaleW, c.scaleH, 1).Pages({"page.tga"}).Chars(kThreeChars);
        LoadFile(file.bytes);
        EXPECT_FALSE(resource.HasDrawableMetrics());
        ASSERT_EQ(output.Errors().size(), 1u);
        // rfind with position 0 can match at the start alone, so this compares the beginning of
        // the message and leaves the rest open.
        EXPECT_EQ(
            output.Errors()[0].rfind("Font file has a zero font size, scaleW or scaleH and draws nothing: test", 0), 0u)
            << output.Errors()[0];
        resource.Teardown();
        output.Clear();
    }
}

// Line feed and carriage return are control characters of the text, so they give null and no
// question mark is drawn at a line's end. Neither case is reported.
TEST_F(FontResourceTest, AMissingCharacterFallsBackToTheQuestionMarkButALineFeedDoesNot)
{
    LoadFile(ThreeCharFont().bytes);
    const Glyph* question = resource.FindBestGlyph('?');
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(resource.FindBestGlyph('x'), question);
    EXPECT_EQ(resource.FindBestGlyph(0x263A), question);
    EXPECT_EQ(resource.FindBestGlyph('\n'), nullptr);
    EXPECT_EQ(resource.FindBestGlyph('\r'), nullptr);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(FontResourceTest, WithoutAQuestionMarkAMissingCharacterIsReportedAndHasNoGlyph)
{
    FontFileBytes file;
    file.Info(16).Common(18, 14, 64, 32, 1).Pages({"page.tga"}).Chars({kThreeChars[0]});
    LoadFile(file.bytes);
    EXPECT_EQ(resource.FindBestGlyph('x'), nullptr);
    // The font holds just "A", so the lookup of the fallback fails too, and that lookup is the
    // condition quoted by the assert.
    ASSERT_EQ(output.Asserts().size(), 1u);
    EXPECT_EQ(output.Asserts()[0], "fixedGlyphs.TryGetValue(&glyph, defaultCharCode)");
}

// Every layout draws a glyph from its page: a glyph on a page the file does not name is refused
// where the file is read, with one report naming it, and the text draws the fallback in its place.
TEST_F(FontResourceTest, AGlyphOnAPageTheFileDoesNotHaveIsRefusedOnceWhereItIsRead)
{
    std::vector<FontFileChar> vOnPageThree = kThreeChars;
    vOnPageThree[1].page = 3;
    std::vector<FontFileChar> allOnPageTwo = kThreeChars;
    // Pages are counted from 0, so page 2 is the first one missing from a file with two pages.
    for (FontFileChar& c : allOnPageTwo)
        c.page = 2;
    const struct
    {
        const char* what;
        std::vector<std::string> pages;
        std::vector<FontFileChar> chars;
        int32_t keptGlyphs;
        int32_t refusedGlyphs;
    } cases[] = {
        {"V on page 3 of 1", {"page.tga"}, vOnPageThree, 2, 1},
        {"V on page 3 of 2", {"page_a.tga", "page_b.tga"}, vOnPageThree, 2, 1},
        {"all on page 2 of 2", {"page_a.tga", "page_b.tga"}, allOnPageTwo, 0, 3},
        {"no pages named", {}, kThreeChars, 0, 3},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.what);
        FontFileBytes file;
        // The last number stays 2 in all cases while the pages named vary from none to two; what
        // decides is the number of names.
        file.Info(16).Common(18, 14, 64, 32, 2);
        if (!item.pages.empty())
            file.Pages(item.pages);
        file.Chars(item.chars);
        LoadFile(file.bytes);
        EXPECT_EQ(resource.GetGlyphCount(), item.keptGlyphs);
        // One report for the whole file with the number of glyphs in it, not one per glyph.
        ASSERT_EQ(output.Errors().size(), 1u) << testing::PrintToString(output.Errors());
        EXPECT_EQ(output.Errors()[0],
                  "Font file has glyphs on pages it does not have; they are refused: test\n\nglyphs = " +
                      std::to_string(item.refusedGlyphs) + "\npages = " + std::to_string(item.pages.size()));
        // With no glyph left there is no question mark either, and a lookup would assert.
        if (item.keptGlyphs > 0)
        {
            const Glyph* v = resource.FindBestGlyph('V');
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v, resource.FindBestGlyph('?'));
            for (uint32_t code : {uint32_t('A'), uint32_t('V'), uint32_t('?')})
                EXPECT_TRUE(resource.pageTextures.IsIndexValid(resource.FindBestGlyph(code)->page));
        }
        EXPECT_TRUE(output.Asserts().empty()) << testing::PrintToString(output.Asserts());
        resource.Teardown();
        output.Clear();
    }
}

// 0x10056 cut to its low 16 bits is 0x56, the code of "V", so the pair matches it.
TEST_F(FontResourceTest, KerningComparesTheSecondCodeAsSixteenBits)
{
    FontFileBytes file;
    file.Info(16).Common(18, 14, 64, 32, 1).Pages({"page.tga"}).Chars(kThreeChars).Kerning({{'A', 0x10056, -4}});
    LoadFile(file.bytes);
    EXPECT_EQ(resource.GetKerningPairWidthAdjustment(resource.FindBestGlyph('A'), 'V'), -4);
}

TEST_F(FontResourceTest, TeardownReleasesThePagesAndZeroesTheMetrics)
{
    FontFileBytes file;
    file.Info(16).Common(18, 14, 64, 32, 2).Pages({"page_a.tga", "page_b.tga"}).Chars(kThreeChars);
    LoadFile(file.bytes);
    ASSERT_EQ(resource.pageTextures.Count(), 2);
    // The pointers are kept so that the counts can be read after Teardown has emptied the page
    // list.
    Texture* pageA = resource.pageTextures[0].texture;
    Texture* pageB = resource.pageTextures[1].texture;
    ASSERT_NE(pageA, nullptr);
    ASSERT_NE(pageB, nullptr);
    // The extension of the page name in the file is dropped to get the texture's name.
    EXPECT_STREQ(pageA->GetName(), "page_a");
    EXPECT_STREQ(pageB->GetName(), "page_b");
    EXPECT_EQ(pageA->GetPool(), &textures.GetPool(TexturePoolType::Font));
    EXPECT_EQ(pageA->RefCount(), 1);
    resource.Teardown();
    EXPECT_EQ(pageA->RefCount(), 0);
    EXPECT_EQ(pageB->RefCount(), 0);
    EXPECT_EQ(resource.pageTextures.Count(), 0);
    EXPECT_EQ(resource.GetGlyphCount(), 0);
    EXPECT_EQ(resource.fontSize, 0);
    EXPECT_EQ(resource.lineHeight, 0);
    EXPECT_EQ(resource.base, 0);
    EXPECT_EQ(resource.scaleW, 0);
    EXPECT_EQ(resource.scaleH, 0);
}

// LoadBytes depends on this: the pool is ready after Setup with an empty name, and no missing file
// is reported.
TEST_F(FontResourceTest, AnEmptyNameSetsUpTheGlyphPoolAndLoadsNothing)
{
    resource.Setup("");
    bool isPoolRegistered = false;
    // Looks through the whole registry, as other pools may be registered beside this one.
    for (Pool* pool : pools.Registry())
        isPoolRegistered = isPoolRegistered || std::string(pool->Name()) == "FontResource.glyphPool";
    EXPECT_TRUE(isPoolRegistered);
    EXPECT_EQ(resource.GetGlyphCount(), 0);
    EXPECT_TRUE(output.IsClean());
}
} // namespace
