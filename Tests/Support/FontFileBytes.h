// The bytes of a binary font file (".fnt", layout version 3) made by a test: the header and the
// blocks it chooses, each block's records written field by field, little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds a font file's bytes in memory by appending. The constructor puts down the signature and
// version, then each block method encodes its fields into a temporary buffer and hands it to
// Block, which adds the type and size in front. Blocks land in the order of the calls, with no
// check for order, repeats or gaps, so a test can leave one out or give a block data of its own.
struct FontFileChar
{
    uint32_t id = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    int16_t xoffset = 0;
    int16_t yoffset = 0;
    int16_t xadvance = 0;
    uint8_t page = 0;
    uint8_t channel = 15;
};

struct FontFileKerning
{
    uint32_t first = 0;
    uint32_t second = 0;
    int16_t amount = 0;
};

class FontFileBytes
{
public:
    static constexpr uint8_t kUnicodeFlag = 0x40;

    explicit FontFileBytes(uint8_t version = 3)
        : bytes{'B', 'M', 'F', version}
    {
    }

    // The size counts the data alone, not the five bytes of type and size before it: one kerning
    // pair adds 15 bytes, with a stored size of 10.
    FontFileBytes& Block(uint8_t type, const std::vector<uint8_t>& data)
    {
        bytes.push_back(type);
        Put(bytes, static_cast<uint32_t>(data.size()), 4);
        bytes.insert(bytes.end(), data.begin(), data.end());
        return *this;
    }
    FontFileBytes& Info(uint16_t fontSize, uint8_t flags = kUnicodeFlag)
    {
        std::vector<uint8_t> data;
        Put(data, fontSize, 2);
        data.push_back(flags);
        // Three bytes are written so far; the zeros fill the fixed part up to 14, where the name
        // must start.
        data.resize(14, 0);
        for (char c : std::string("Test Face"))
            data.push_back(static_cast<uint8_t>(c));
        data.push_back(0);
        return Block(1, data);
    }
    FontFileBytes& Common(uint16_t lineHeight, uint16_t base, uint16_t scaleW, uint16_t scaleH, uint16_t pages)
    {
        std::vector<uint8_t> data;
        for (uint16_t value : {lineHeight, base, scaleW, scaleH, pages})
            Put(data, value, 2);
        // The five values take ten bytes, and five zeros complete the block.
        data.resize(15, 0);
        return Block(2, data);
    }
    FontFileBytes& Pages(const std::vector<std::string>& names)
    {
        std::vector<uint8_t> data;
        for (const std::string& name : names)
        {
            data.insert(data.end(), name.begin(), name.end());
            data.push_back(0);
        }
        return Block(3, data);
    }
    // Gives the records without a block header, 20 bytes per character, so that they can be
    // changed or cut before going to Block.
    static std::vector<uint8_t> CharRecords(const std::vector<FontFileChar>& chars)
    {
        std::vector<uint8_t> data;
        for (const FontFileChar& c : chars)
        {
            Put(data, c.id, 4);
            for (uint16_t value : {c.x, c.y, c.width, c.height})
                Put(data, value, 2);
            for (int16_t value : {c.xoffset, c.yoffset, c.xadvance})
                Put(data, static_cast<uint16_t>(value), 2);
            data.push_back(c.page);
            data.push_back(c.channel);
        }
        return data;
    }
    FontFileBytes& Chars(const std::vector<FontFileChar>& chars) { return Block(4, CharRecords(chars)); }
    FontFileBytes& Kerning(const std::vector<FontFileKerning>& pairs)
    {
        std::vector<uint8_t> data;
        for (const FontFileKerning& pair : pairs)
        {
            Put(data, pair.first, 4);
            Put(data, pair.second, 4);
            Put(data, static_cast<uint16_t>(pair.amount), 2);
        }
        return Block(5, data);
    }

    std::string Text() const { return std::string(bytes.begin(), bytes.end()); }

    std::vector<uint8_t> bytes;

private:
    static void Put(std::vector<uint8_t>& out, uint32_t value, int byteCount)
    {
        // Lowest byte first, dropping what lies above byteCount: an amount of -2 arrives as 65534
        // and gives FE FF.
        for (int i = 0; i < byteCount; ++i)
            out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
};
