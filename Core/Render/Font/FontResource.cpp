/*
 * Loads a binary font file into metrics, page textures and glyph records, and answers the glyph
 * and kerning lookups of text layout. Setup opens the file and LoadBinaryFont hands each block to
 * its reader, then checks the result as a whole once the last block is in. Glyph records live in
 * glyphPool and are found by character code through fixedGlyphs; each carries the kerning pairs it
 * starts. Teardown gives back textures, glyphs and pool, and has to run before the destructor.
 */
#include "Core/Render/Font/FontResource.h"

#include "Core/Data/DataSystem.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/File/Stream.h"
#include "Core/Render/Texture/TexturePoolType.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Utility/LittleEndian.h"
#include "Core/Utility/Output.h"

#include <cstring>
#include <new>
#include <vector>

namespace
{
constexpr const char* kFontFileExtension = ".fnt";
constexpr uint8_t kHeader[4] = {'B', 'M', 'F', 3};
constexpr uint8_t kUnicodeFlag = 0x40;
constexpr uint32_t kCharRecordSize = 20;
constexpr uint32_t kKerningRecordSize = 10;
constexpr uint32_t kInvalidCharId = 0xFFFFFFFFu;

enum class FontBlockType : uint8_t
{
    Info = 1,
    Common = 2,
    Pages = 3,
    Chars = 4,
    KerningPairs = 5
};

// Offsets, advances and kerning amounts can be negative, so the 16 bits are reinterpreted as
// signed: 0xFFFE becomes -2.
int16_t ReadFontFileS16(const uint8_t* at)
{
    return static_cast<int16_t>(ReadLittleEndianU16(at));
}
} // namespace

FontResource::FontResource()
    : glyphPool("FontResource.glyphPool", false)
{
}

// Releases no textures itself; pages still listed here mean that Teardown was not run.
FontResource::~FontResource()
{
    ASSERT(pageTextures.Count() == 0);
}

void FontResource::Setup(const char* osFileName)
{
    // The pool is set up before any early return, so a resource without a name or file still has
    // one, and Teardown takes it down.
    glyphPool.Setup(sizeof(Glyph), kGlyphPoolCapacity);
    name = osFileName != nullptr ? osFileName : "";
    if (name.IsEmpty() || !ASSERT(g_dataSystem != nullptr))
        return;
    const DataAddress address =
        g_dataSystem->GetAddress("Font", kFontFileExtension, name, "FontResource::Setup()", true);
    if (!address.IsValid())
        return;
    Stream* stream = g_dataSystem->OpenStreamToReadInternal(address);
    if (!ASSERT(stream != NULL))
        return;
    LoadBinaryFont(*stream);
    g_dataSystem->CloseStream(stream);
}

// Reads blocks of one type byte, a four-byte little-endian size and then that many bytes of data.
// A damaged block ends the loop, but the blocks read before it are kept and still go through the
// checks at the end.
void FontResource::LoadBinaryFont(Stream& stream)
{
    uint8_t header[4] = {};
    if (!stream.Read(header, sizeof(header)) || std::memcmp(header, kHeader, sizeof(header)) != 0)
    {
        REPORT_ERROR("Invalid binary header found in font file: %s", name.GetBuffer());
        return;
    }
    std::vector<uint8_t> block;
    for (;;)
    {
        uint8_t blockType = 0;
        // No further type byte is the normal end of the file.
        if (!stream.Read(&blockType, 1))
            break;
        uint8_t sizeBytes[4] = {};
        if (!stream.Read(sizeBytes, sizeof(sizeBytes)))
            break; // the file ends inside the block's header: nothing of it is there
        const uint32_t blockSize = ReadLittleEndianU32(sizeBytes);
        // A size beyond the rest of the file is refused before any room is made for it.
        if (blockSize > stream.GetReadRemaining())
        {
            REPORT_ERROR("Font file block is larger than the rest of the file: %s\n\nBlockType = %d\nBlockSize = %u",
                         name.GetBuffer(), blockType, blockSize);
            break;
        }
        // Checked before the cast, so the switch below meets only the five types it handles. An
        // unknown type ends the loading; it is not skipped over.
        if (blockType < static_cast<uint8_t>(FontBlockType::Info) ||
            blockType > static_cast<uint8_t>(FontBlockType::KerningPairs))
        {
            REPORT_ERROR("Unexpected block type found in font file: %s\n\nBlockType = %d", name.GetBuffer(), blockType);
            break;
        }
        block.assign(blockSize, 0);
        // An empty block needs no read and reaches its reader with size 0, where the size checks
        // take nothing from it.
        if (blockSize > 0 && !stream.Read(block.data(), blockSize))
            break;
        switch (static_cast<FontBlockType>(blockType))
        {
        case FontBlockType::Info:
            ReadInfoBlock(block.data(), blockSize);
            break;
        case FontBlockType::Common:
            ReadCommonBlock(block.data(), blockSize);
            break;
        case FontBlockType::Pages:
            ReadPagesBlock(block.data(), blockSize);
            break;
        case FontBlockType::Chars:
            ReadCharsBlock(block.data(), blockSize);
            break;
        case FontBlockType::KerningPairs:
            ReadKerningBlock(block.data(), blockSize);
            break;
        }
        block.clear();
    }
    // Waits for the last block, because only then are both the glyphs and the pages complete,
    // whatever order the file had them in.
    RefuseGlyphsOnMissingPages();
    if (!HasDrawableMetrics())
        ReportUndrawableMetrics();
}

void FontResource::RefuseGlyphsOnMissingPages()
{
    // Every layout draws from the glyph's page: a glyph on a page the file does not have could
    // never be drawn and would be reported at each layout. It is refused here, once for the file,
    // and the text draws the fallback glyph in its place.
    std::vector<uint32_t> refused;
    // The codes are collected first and removed in a second loop, so that the map is not changed
    // while it is being walked.
    for (const auto& entry : fixedGlyphs)
    {
        if (entry.second != nullptr && !pageTextures.IsIndexValid(entry.second->page))
            refused.push_back(entry.first);
    }
    if (refused.empty())
        return;
    for (uint32_t id : refused)
    {
        Glyph* glyph = fixedGlyphs.Get(id);
        // The map entry goes before the record, so no lookup can reach a glyph already given back
        // to the pool.
        fixedGlyphs.Remove(id);
        glyph->~Glyph();
        glyphPool.Release(glyph);
    }
    REPORT_ERROR("Font file has glyphs on pages it does not have; they are refused: %s\n\nglyphs = %d\npages = %d",
                 name.GetBuffer(), static_cast<int32_t>(refused.size()), pageTextures.Count());
}

void FontResource::ReadInfoBlock(const uint8_t* data, uint32_t size)
{
    // A cut block keeps what it holds whole.
    if (size >= 2)
        fontSize = ReadLittleEndianU16(data);
    // The flag sits in the third byte, so a shorter block is not tested. A missing flag is only
    // reported; loading goes on.
    if (size >= 3 && (data[2] & kUnicodeFlag) == 0)
        REPORT_ERROR("Font is not unicode: %s", name.GetBuffer());
}

// Fills the metrics in file order, as far as the block reaches: 5 bytes give lineHeight and base
// and leave scaleW and scaleH as they were. The page count follows at byte 8, so it needs a block
// of at least 10 bytes.
void FontResource::ReadCommonBlock(const uint8_t* data, uint32_t size)
{
    uint16_t* const fields[] = {&lineHeight, &base, &scaleW, &scaleH};
    for (uint32_t i = 0; i < 4 && 2 * i + 2 <= size; ++i)
        *fields[i] = ReadLittleEndianU16(data + 2 * i);
    if (size < 10)
        return;
    // The page count sizes the page list once; a later common block may not shrink it under the
    // pages already named.
    const int32_t pageCount = ReadLittleEndianU16(data + 8);
    if (pageCount >= pageTextures.MaxCount())
        pageTextures.SetMaxCount(pageCount, true);
    else
        REPORT_ERROR("Font file counts fewer pages than an earlier block: %s\n\npages = %d", name.GetBuffer(),
                     pageCount);
}

// Splits the block into zero-terminated page names and appends one page for each. The order
// matters, because a glyph refers to its page by index in this list.
void FontResource::ReadPagesBlock(const uint8_t* data, uint32_t size)
{
    uint32_t start = 0;
    while (start < size)
    {
        const void* terminator = std::memchr(data + start, '\0', size - start);
        if (terminator == nullptr)
            break; // a name cut by the block's end is no name
        const char* pageName = reinterpret_cast<const char*>(data + start);
        // Steps past the terminator: for the bytes "a", 0, "b", 0 the first terminator is at 1, so
        // the next name starts at 2, and after the second start is 4 and the loop ends.
        start = static_cast<uint32_t>(static_cast<const uint8_t*>(terminator) - data) + 1;
        if (pageTextures.Count() >= pageTextures.MaxCount())
        {
            REPORT_ERROR("Font file names more pages than it counts: %s\n\npages = %d", name.GetBuffer(),
                         pageTextures.MaxCount());
            break;
        }
        // The page is added even without a texture system, so the indices of later pages stay
        // right.
        FontPage page;
        if (g_textureSystem != nullptr)
            page.texture = g_textureSystem->FindOrLoadTexture(pageName, "FontPage", TexturePoolType::Font,
                                                              static_cast<TextureQualityGroup>(0), false, false);
        pageTextures.PushBack() = page;
    }
}

// Turns each 20-byte record into a pooled glyph under its character code. The first record for a
// code wins; repeats are reported and skipped before anything is allocated.
void FontResource::ReadCharsBlock(const uint8_t* data, uint32_t size)
{
    // Only whole records are read: a block of 50 bytes gives those at 0 and 20 and ignores the
    // last 10 bytes.
    for (uint32_t at = 0; at + kCharRecordSize <= size; at += kCharRecordSize)
    {
        const uint8_t* record = data + at;
        const uint32_t id = ReadLittleEndianU32(record);
        if (!ASSERT_AS(id != kInvalidCharId, "charInfo.id != -1"))
            continue;
        if (fixedGlyphs.HasKey(id))
        {
            REPORT_ERROR("Font already has a glyph for character.\n\nFont=%s\nChar=%d", name.GetBuffer(),
                         static_cast<int32_t>(id));
            continue;
        }
        // Constructed in place in pool memory, so it must be ended by an explicit destructor call
        // and glyphPool.Release, never by delete.
        Glyph* glyph = new (glyphPool.Allocate(sizeof(Glyph))) Glyph();
        glyph->isValid = true;
        glyph->x = ReadLittleEndianU16(record + 4);
        glyph->y = ReadLittleEndianU16(record + 6);
        glyph->width = ReadLittleEndianU16(record + 8);
        glyph->height = ReadLittleEndianU16(record + 10);
        glyph->xoffset = ReadFontFileS16(record + 12);
        glyph->yoffset = ReadFontFileS16(record + 14);
        glyph->xadvance = ReadFontFileS16(record + 16);
        // Not checked against the page list here, since the pages may come later;
        // RefuseGlyphsOnMissingPages does that.
        glyph->page = record[18];
        glyph->channel = record[19];
        fixedGlyphs.Add(id, glyph);
    }
}

// Appends each pair to the glyph of its first character. A pair whose first character has no glyph
// yet is dropped silently, so the glyphs have to be loaded before their kerning.
void FontResource::ReadKerningBlock(const uint8_t* data, uint32_t size)
{
    for (uint32_t at = 0; at + kKerningRecordSize <= size; at += kKerningRecordSize)
    {
        const uint8_t* record = data + at;
        Glyph* glyph = nullptr;
        if (!fixedGlyphs.TryGetValue(glyph, ReadLittleEndianU32(record)) || glyph == nullptr)
            continue;
        GlyphKerningPair& pair = glyph->kerning.PushBack();
        pair.second = ReadLittleEndianU32(record + 4);
        pair.amount = ReadFontFileS16(record + 8);
    }
}

void FontResource::ReportUndrawableMetrics() const
{
    REPORT_ERROR("Font file has a zero font size, scaleW or scaleH and draws nothing: %s\n\nfontSize = %d\nscaleW = "
                 "%d\nscaleH = %d",
                 name.GetBuffer(), fontSize, scaleW, scaleH);
}

// Returns everything Setup acquired and zeroes the metrics, so a font still pointing here sees a
// font size of 0 instead of stale values.
void FontResource::Teardown()
{
    // Textures are released while the list still holds them; emptying it first would lose the
    // pointers.
    for (FontPage& page : pageTextures)
    {
        if (g_textureSystem != nullptr)
            g_textureSystem->ReleaseTexture(page.texture);
    }
    pageTextures.SetMaxCount(0, false);
    for (auto& entry : fixedGlyphs)
    {
        Glyph* glyph = entry.second;
        if (glyph == nullptr)
            continue;
        // The destructor returns the kerning list; the record goes back where it came from.
        glyph->~Glyph();
        glyphPool.Release(glyph);
    }
    fixedGlyphs.Clear();
    // Taken down only after every glyph has been released into it; the test covers a resource that
    // was never set up.
    if (glyphPool.IsSetup())
        glyphPool.Teardown();
    fontSize = 0;
    lineHeight = 0;
    base = 0;
    scaleW = 0;
    scaleH = 0;
}

// Returns the character's own glyph if it is valid, otherwise that of kDefaultCharCode. The result
// can be null, or invalid when the fallback itself is, so callers test both before using it.
const Glyph* FontResource::FindBestGlyph(uint32_t code) const
{
    ProfilerScope scope("FindBestGlyph");
    Glyph* glyph = nullptr;
    fixedGlyphs.TryGetValue(glyph, code);
    if (glyph != nullptr && glyph->isValid)
        return glyph;
    // Line breaks get no fallback glyph: what comes back is null or invalid, and measuring skips
    // it, so a break adds no width.
    if (code == '\n' || code == '\r')
        return glyph;
    Glyph* fallback = nullptr;
    if (!ASSERT_AS(fixedGlyphs.TryGetValue(fallback, kDefaultCharCode),
                   "fixedGlyphs.TryGetValue(&glyph, defaultCharCode)"))
        return nullptr;
    ASSERT_AS(fallback != nullptr && fallback->isValid, "glyph != NULL && glyph->isValid");
    return fallback;
}

// Searches the first glyph's own pairs in file order; the first match counts, and no match means
// no adjustment. Only the low 16 bits are compared, so a stored 0x10041 matches a following
// 0x0041.
int32_t FontResource::GetKerningPairWidthAdjustment(const Glyph* glyph, uint32_t second) const
{
    ProfilerScope scope("GetKerningPairWidthAdjustment");
    if (glyph == nullptr)
        return 0;
    for (const GlyphKerningPair& pair : glyph->kerning)
    {
        // Compared as UTF-16 code units, as the text is.
        if (static_cast<uint16_t>(pair.second) == static_cast<uint16_t>(second))
            return pair.amount;
    }
    return 0;
}
