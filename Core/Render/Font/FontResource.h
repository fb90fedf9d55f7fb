// The glyphs, kerning and page textures of one font file (".fnt" in "Font", the binary bitmap-font
// layout of version 3), shared by every font that names the file and counted by them.
#pragma once

#include "Core/Render/Font/Glyph.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"
#include "Core/Type/UnorderedMap.h"

#include <cstdint>

class Stream;
class Texture;

// A page image of a font; the vector of them is sized by the file's page count and is not meant to grow.
struct FontPage
{
    Texture* texture = nullptr;
};

template <>
struct DynamicVectorCanGrow<FontPage>
{
    static constexpr bool value = false;
};

class FontResource
{
public:
    static constexpr int32_t kGlyphPoolCapacity = 1024;
    static constexpr uint32_t kDefaultCharCode = '?';

    FontResource();
    // Torn down by now (reported otherwise).
    ~FontResource();
    FontResource(const FontResource&) = delete;
    FontResource& operator=(const FontResource&) = delete;

    // Sets up the glyph pool and keeps the name; a non-empty name loads "<name>.fnt" from "Font".
    void Setup(const char* osFileName);
    // The header and every block of a font file. Errors name the file; a bad header or block
    // stops the reading and keeps what was read.
    void LoadBinaryFont(Stream& stream);
    // Releases the page textures and every glyph, and zeroes the metrics.
    void Teardown();

    // The glyph of the code, else the one of "?", except for a line feed or carriage return, which
    // answer what they have (null or invalid).
    const Glyph* FindBestGlyph(uint32_t code) const;
    // The amount of the glyph's first kerning pair with the second code, else 0.
    int32_t GetKerningPairWidthAdjustment(const Glyph* glyph, uint32_t second) const;
    // False for a font that cannot be drawn: a font size, scaleW or scaleH of 0 (reported when read).
    bool HasDrawableMetrics() const { return fontSize != 0 && scaleW != 0 && scaleH != 0; }

    const char* GetName() const { return name; }
    int32_t GetGlyphCount() const { return fixedGlyphs.Count(); }

    int32_t refCount = 0;
    DynamicVector<FontPage> pageTextures;
    uint16_t fontSize = 0;
    uint16_t lineHeight = 0;
    uint16_t base = 0;
    uint16_t scaleW = 0;
    uint16_t scaleH = 0;

private:
    void ReadInfoBlock(const uint8_t* data, uint32_t size);
    void ReadCommonBlock(const uint8_t* data, uint32_t size);
    void ReadPagesBlock(const uint8_t* data, uint32_t size);
    void ReadCharsBlock(const uint8_t* data, uint32_t size);
    void ReadKerningBlock(const uint8_t* data, uint32_t size);
    void ReportUndrawableMetrics() const;
    // After the whole file: the glyphs whose page index names none of its pages are released, with
    // one report naming the file.
    void RefuseGlyphsOnMissingPages();

    FixedString<261> name;
    UnorderedMap<uint32_t, Glyph*> fixedGlyphs;
    Pool glyphPool;
};
