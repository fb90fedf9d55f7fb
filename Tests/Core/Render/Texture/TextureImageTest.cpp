/*
 * Feeds DDS and TGA files built in memory to TextureImage and checks the decoded levels, the
 * refusals and the later reshaping of the chain. The builders mark each DDS level with its own
 * byte or encode known pixels, so a wrong offset, byte order or row order shows as a wrong value.
 * ReadDds and ReadTga take one format each, while Read is given bytes alone and has to tell the
 * two apart. After a read, DropTopLevels and MakeMipChain work on the levels in place. The last
 * test reads the shipped images from the data folder.
 */
#include "Core/Render/Texture/TextureImage.h"

#include "Support/TestPaths.h"
#include "Support/TextureFileBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace
{
using namespace TextureFileBytes;

// Pixel (x, y) of the decoded image as 0xAARRGGBB.
uint32_t TextureImagePixelAt(const TextureImage& image, int32_t level, int32_t x, int32_t y)
{
    // Rows lie packed at four bytes a pixel, so this fits the uncompressed formats only. In a
    // level 40 wide, pixel (1, 1) is at (40 + 1) * 4 = 164.
    const uint8_t* p = image.LevelBytes(level) + (size_t(y) * size_t(image.LevelWidth(level)) + size_t(x)) * 4;
    // The bytes are stored blue first. Putting them together by shifts gives the same number
    // whatever the byte order of the machine.
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// The alphas differ and include 0x00, 0x01 and 0xFF, so a reader that drops alpha or forces it to
// opaque is caught.
const std::vector<uint32_t> kTextureImageSixPixels = {0x80102030, 0xFF405060, 0x01708090,
                                                      0x7FA0B0C0, 0x00D0E0F0, 0xFFFFFFFF};

TEST(TextureImageTest, DdsFormatsReadEveryLevelOfTheirChains)
{
    struct Case
    {
        RenderFormat format;
        int32_t width, height, levelCount;
        int32_t expectedLevels;
    };
    // A header count of 0 reads as one level, not as none. The 3 x 5 case has sides that do not
    // halve evenly: its levels are 3 x 5, 1 x 2 and 1 x 1.
    const Case cases[] = {
        {RenderFormat::A8R8G8B8, 8, 4, 4, 4}, {RenderFormat::X8R8G8B8, 4, 4, 0, 1}, {RenderFormat::DXT1, 16, 16, 5, 5},
        {RenderFormat::DXT3, 8, 8, 0, 1},     {RenderFormat::DXT5, 16, 8, 5, 5},    {RenderFormat::DXT5, 8, 8, 2, 2},
        {RenderFormat::DXT1, 3, 5, 3, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(ToString(c.format)) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::vector<uint8_t> file = DdsWithMarkedLevels(c.format, c.width, c.height, c.levelCount);
        TextureImage image;
        ASSERT_TRUE(TextureImage::ReadDds(file.data(), file.size(), image)) << image.GetError();
        EXPECT_EQ(image.format, c.format);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        ASSERT_EQ(image.levelCount, c.expectedLevels);
        EXPECT_EQ(image.FileLevelCount(), c.expectedLevels);
        for (int32_t level = 0; level < image.levelCount; ++level)
        {
            // The shifted sides are passed on without a lower limit: level 4 of the 16 x 8 chain
            // asks for 1 x 0, and its size must still match what the image reports.
            const uint32_t size = LevelBytes(c.format, c.width >> level, c.height >> level);
            ASSERT_EQ(image.LevelByteCount(level), size) << "level " << level;
            // Each level is filled with its index plus one, so the first and last byte together
            // show that the level starts and ends where it should.
            EXPECT_EQ(image.LevelBytes(level)[0], level + 1);
            EXPECT_EQ(image.LevelBytes(level)[size - 1], level + 1);
        }
        // One past the last level gives null instead of a pointer behind the data.
        EXPECT_EQ(image.LevelBytes(image.levelCount), nullptr);
    }
}

TEST(TextureImageTest, ThirtyTwoBitPixelsComeOutAsBlueGreenRedAlphaTopRowFirst)
{
    for (RenderFormat format : {RenderFormat::A8R8G8B8, RenderFormat::X8R8G8B8})
    {
        const std::vector<uint8_t> file = DdsOfPixels(format, 3, 2, kTextureImageSixPixels);
        TextureImage image;
        ASSERT_TRUE(TextureImage::ReadDds(file.data(), file.size(), image)) << image.GetError();
        EXPECT_EQ(image.format, format);
        const uint8_t* p = image.LevelBytes(0);
        // The first pixel, 0x80102030, is stored as 30 20 10 80. The fourth byte is expected for
        // X8R8G8B8 too: it is kept as the file has it, not set to opaque.
        EXPECT_EQ(p[0], 0x30);
        EXPECT_EQ(p[1], 0x20);
        EXPECT_EQ(p[2], 0x10);
        EXPECT_EQ(p[3], 0x80);
        EXPECT_EQ(TextureImagePixelAt(image, 0, 0, 1), kTextureImageSixPixels[3]);
    }
}

TEST(TextureImageTest, TgaOfEitherDepthFormAndOriginReadsTopRowFirst)
{
    for (int32_t bits : {24, 32})
        for (bool runLength : {false, true})
            for (bool topFirst : {false, true})
            {
                SCOPED_TRACE(std::to_string(bits) + (runLength ? " run-length" : " plain") +
                             (topFirst ? " top first" : " bottom first"));
                const std::vector<uint8_t> file = Tga(3, 2, bits, runLength, topFirst, kTextureImageSixPixels);
                TextureImage image;
                ASSERT_TRUE(TextureImage::ReadTga(file.data(), file.size(), image)) << image.GetError();
                EXPECT_EQ(image.format, bits == 32 ? RenderFormat::A8R8G8B8 : RenderFormat::X8R8G8B8);
                ASSERT_EQ(image.levelCount, 1);
                EXPECT_FALSE(image.IsFromDds());
                for (int32_t i = 0; i < 6; ++i)
                {
                    // A 24-bit file has no alpha, so its pixels must come out opaque: 0x80102030
                    // is expected as 0xFF102030.
                    const uint32_t expected =
                        bits == 32 ? kTextureImageSixPixels[i] : (kTextureImageSixPixels[i] | 0xFF000000);
                    EXPECT_EQ(TextureImagePixelAt(image, 0, i % 3, i / 3), expected) << "pixel " << i;
                }
            }
}

TEST(TextureImageTest, RunLengthPacketsMayRunAcrossRowsAndRepeatOnePixel)
{
    std::vector<uint32_t> pixels(40 * 3, 0xFF00FF00);
    // Index 41 is column 1 of row 1. The 41 equal pixels before it run past the end of row 0 at
    // 40, and the 78 after it cross into row 2.
    pixels[41] = 0x12345678;
    const std::vector<uint8_t> file = Tga(40, 3, 32, true, true, pixels);
    TextureImage image;
    ASSERT_TRUE(TextureImage::Read(file.data(), file.size(), image)) << image.GetError();
    EXPECT_EQ(TextureImagePixelAt(image, 0, 1, 1), 0x12345678u);
    EXPECT_EQ(TextureImagePixelAt(image, 0, 39, 2), 0xFF00FF00u);
    // Stored plainly, the pixels alone would take 480 bytes. A file below 120 proves that the test
    // really went through repeat packets.
    EXPECT_LT(file.size(), size_t(40 * 3));
}

// Every length short of the whole file fails, under the sanitizers, without reading past the end.
TEST(TextureImageTest, EveryCutLengthIsRefused)
{
    std::vector<uint32_t> stripes(16 * 8);
    // Blocks of five alternate between pixels that all differ and one repeated colour: 0 to 4
    // differ, 5 to 9 are equal. This gives the run-length files both stretches that repeat and
    // stretches that do not.
    for (size_t i = 0; i < stripes.size(); ++i)
        stripes[i] = (i / 5) % 2 ? 0xFF112233 : 0x80445566 + uint32_t(i);
    const std::vector<std::vector<uint8_t>> files = {
        DdsWithMarkedLevels(RenderFormat::DXT5, 16, 8, 5),
        DdsWithMarkedLevels(RenderFormat::A8R8G8B8, 4, 4, 3),
        DdsWithMarkedLevels(RenderFormat::DXT1, 8, 8, 0),
        Tga(16, 8, 32, true, false, stripes),
        Tga(16, 8, 24, true, true, stripes),
        Tga(16, 8, 24, false, false, stripes),
    };
    for (size_t f = 0; f < files.size(); ++f)
    {
        const std::vector<uint8_t>& whole = files[f];
        TextureImage image;
        // The whole file must read first, or the refusals below would prove nothing. It also
        // leaves levels in the image, which the first failed read then has to clear.
        ASSERT_TRUE(TextureImage::Read(whole.data(), whole.size(), image)) << "file " << f;
        // Starts at length 0, where the vector is empty and its data pointer may be null.
        for (size_t length = 0; length < whole.size(); ++length)
        {
            // A copy of exactly the cut length, so that the address sanitizer sees any read past it.
            std::vector<uint8_t> cut(whole.begin(), whole.begin() + std::ptrdiff_t(length));
            EXPECT_FALSE(TextureImage::Read(cut.data(), cut.size(), image)) << "file " << f << " cut at " << length;
            EXPECT_EQ(image.levelCount, 0);
            EXPECT_EQ(image.LevelBytes(0), nullptr);
        }
    }
}

// Overwrites four bytes with the value, lowest byte first, as DDS headers store their fields. The
// file must reach at least to offset + 4.
void TextureImageSetU32(std::vector<uint8_t>& file, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        file[offset + size_t(i)] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(TextureImageTest, CorruptedHeaderFieldsAreRefused)
{
    struct Case
    {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> corrupt;
        // Tells the two kinds of failure apart: false when the header itself is refused, true when
        // the header agrees with itself but the file is too short for its levels.
        bool isHeaderValid;
    };
    // Offsets in the file: the header starts after the four-byte magic.
    const Case cases[] = {
        {"magic", [](std::vector<uint8_t>& f) { f[0] = 'X'; }, false},
        {"header size", [](std::vector<uint8_t>& f) { TextureImageSetU32(f, 4, 100); }, false},
        {"zero width", [](std::vector<uint8_t>& f) { TextureImageSetU32(f, 16, 0); }, false},
        {"huge height", [](std::vector<uint8_t>& f) { TextureImageSetU32(f, 12, 0x40000000); }, false},
        {"mip count beyond the chain", [](std::vector<uint8_t>& f) { TextureImageSetU32(f, 28, 6); }, false},
        {"mip count far beyond", [](std::vector<uint8_t>& f) { TextureImageSetU32(f, 28, 0xFFFFFFFF); }, false},
        {"mip count beyond the chain without its flag",
         [](std::vector<uint8_t>& f) {
             // The flags are a little-endian word at offset 8, so byte 10 holds bits 16 to 23 and
             // 0x02 in it is 0x20000.
             f[10] = static_cast<uint8_t>(f[10] & ~0x02u); // the count's flag, 0x20000
             TextureImageSetU32(f, 28, 255);
         },
         false},
        {"linear size", [](std::vector<uint8_t>& f) { TextureImageSetU32(f, 20, 12345); }, false},
        {"four cc", [](std::vector<uint8_t>& f) { std::memcpy(&f[84], "DXT2", 4); }, false},
        {"pixel format size", [](std::vector<uint8_t>& f) { TextureImageSetU32(f, 76, 31); }, false},
        {"cube map", [](std::vector<uint8_t>& f) { TextureImageSetU32(f, 112, 0x200); }, false},
        {"width larger than its levels",
         [](std::vector<uint8_t>& f) {
             // Width and linear size change together to keep the header consistent: 32 x 16 in
             // DXT5 is 8 * 4 blocks of 16 bytes, 512. Only the missing level bytes are left to
             // fail on.
             TextureImageSetU32(f, 16, 32);
             TextureImageSetU32(f, 20, 512);
         },
         true},
    };
    for (const Case& c : cases)
    {
        // 16 x 16 with five levels is a full chain, 16, 8, 4, 2, 1, which makes the count of 6
        // above the smallest one that is too large.
        std::vector<uint8_t> file = DdsWithMarkedLevels(RenderFormat::DXT5, 16, 16, 5);
        c.corrupt(file);
        TextureImage image;
        EXPECT_FALSE(TextureImage::ReadDds(file.data(), file.size(), image)) << c.name;
        EXPECT_EQ(image.IsHeaderValid(), c.isHeaderValid) << c.name;
        EXPECT_STRNE(image.GetError(), "") << c.name;
    }

    std::vector<uint8_t> pitched = DdsWithMarkedLevels(RenderFormat::A8R8G8B8, 4, 4, 0);
    // Four pixels of four bytes make a pitch of 16. A pitch of 20 would mean padded rows, which
    // are refused.
    TextureImageSetU32(pitched, 20, 20);
    TextureImage image;
    EXPECT_FALSE(TextureImage::ReadDds(pitched.data(), pitched.size(), image)) << "pitch";

    const std::vector<uint8_t> tga = Tga(4, 4, 32, false, true, std::vector<uint32_t>(16, 0xFF000000));
    const struct
    {
        const char* name;
        size_t offset;
        uint8_t value;
    } tgaCases[] = {
        {"colour-mapped", 2, 1},         {"grey", 2, 3},        {"16 bits", 16, 16},
        {"colour map type", 1, 2},       {"zero width", 12, 0}, {"id past end", 0, 255},
        {"wider than its bytes", 13, 1},
    };
    for (const auto& c : tgaCases)
    {
        std::vector<uint8_t> file = tga;
        // Offset 13 is the high byte of the width, so a 1 there turns 4 into 4 + 256 = 260, far
        // more than the pixel bytes present. An id length of 255 likewise puts the pixels behind
        // the end.
        file[c.offset] = c.value;
        // The width takes two bytes, and both must be zero for a width of zero.
        if (c.offset == 12)
            file[13] = 0;
        EXPECT_FALSE(TextureImage::ReadTga(file.data(), file.size(), image)) << c.name;
    }
}

TEST(TextureImageTest, DroppingTopLevelsKeepsTheSmallestLevel)
{
    const std::vector<uint8_t> file = DdsWithMarkedLevels(RenderFormat::DXT5, 16, 16, 5);
    TextureImage image;
    ASSERT_TRUE(TextureImage::ReadDds(file.data(), file.size(), image));
    // Old level 2 becomes level 0: 16 >> 2 = 4 pixels a side, its mark 3 and a single DXT5 block
    // of 16 bytes.
    image.DropTopLevels(2);
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 4);
    ASSERT_EQ(image.levelCount, 3);
    EXPECT_EQ(image.LevelBytes(0)[0], 3);
    EXPECT_EQ(image.LevelByteCount(0), 16u);
    EXPECT_EQ(image.LevelBytes(2)[0], 5);
    // The file's own size and level count stay as read, whatever is dropped.
    EXPECT_EQ(image.FileWidth(), 16);
    EXPECT_EQ(image.FileLevelCount(), 5);

    // Three levels are left, so ten is cut to two and the 1 x 1 level with mark 5 remains.
    image.DropTopLevels(10);
    ASSERT_EQ(image.levelCount, 1);
    EXPECT_EQ(image.width, 1);
    EXPECT_EQ(image.LevelBytes(0)[0], 5);

    const std::vector<uint8_t> single = DdsWithMarkedLevels(RenderFormat::DXT1, 8, 8, 0);
    ASSERT_TRUE(TextureImage::ReadDds(single.data(), single.size(), image));
    // With a single level there is nothing to drop, and the size must stay 8 instead of being
    // shifted to 2.
    image.DropTopLevels(2);
    EXPECT_EQ(image.levelCount, 1);
    EXPECT_EQ(image.width, 8);
}

TEST(TextureImageTest, AMadeChainAveragesEachTwoByTwoDownToOnePixel)
{
    // 4 x 2: the left pair of columns white, the right black and clear.
    const std::vector<uint32_t> pixels = {0xFFFFFFFF, 0xFFFFFFFF, 0x00000000, 0x00000000,
                                          0xFFFFFFFF, 0xFFFFFFFF, 0x00000000, 0x00000000};
    const std::vector<uint8_t> file = Tga(4, 2, 32, false, true, pixels);
    TextureImage image;
    ASSERT_TRUE(TextureImage::ReadTga(file.data(), file.size(), image));
    // The chain goes 4 x 2, 2 x 1, 1 x 1, so the last step has two columns but only one row to
    // average.
    image.MakeMipChain();
    ASSERT_EQ(image.levelCount, 3);
    EXPECT_EQ(image.LevelWidth(1), 2);
    EXPECT_EQ(image.LevelHeight(1), 1);
    EXPECT_EQ(TextureImagePixelAt(image, 0, 3, 1), 0x00000000u);
    EXPECT_EQ(TextureImagePixelAt(image, 1, 0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(TextureImagePixelAt(image, 1, 1, 0), 0x00000000u);
    // White and clear average to 127.5 in each channel, alpha included. The expected 0x80 means
    // the average rounds up, where plain truncation would give 0x7F.
    EXPECT_EQ(TextureImagePixelAt(image, 2, 0, 0), 0x80808080u);
}

TEST(TextureImageTest, TheShippedImagesRead)
{
    const struct
    {
        const char* name;
        RenderFormat format;
        int32_t levelCount;
    } shipped[] = {
        {"Stone-c.dds", RenderFormat::DXT1, 6},    {"Stone-n.dds", RenderFormat::DXT5, 6},
        {"Stone-d.dds", RenderFormat::DXT1, 1},    {"spark.dds", RenderFormat::DXT5, 1},
        {"banner.dds", RenderFormat::A8R8G8B8, 5}, {"tile.dds", RenderFormat::X8R8G8B8, 1},
        {"panel.tga", RenderFormat::X8R8G8B8, 1},  {"glow.tga", RenderFormat::A8R8G8B8, 1},
    };
    for (const auto& s : shipped)
    {
        std::ifstream in(std::string(TestPaths::DataDir()) + "/Texture/" + s.name, std::ios::binary);
        // A file that does not open gives no bytes, so it fails at the read below under its own
        // name. The extra parentheses keep the line from being parsed as a function declaration.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        TextureImage image;
        ASSERT_TRUE(TextureImage::Read(bytes.data(), bytes.size(), image)) << s.name << ": " << image.GetError();
        EXPECT_EQ(image.format, s.format) << s.name;
        EXPECT_EQ(image.levelCount, s.levelCount) << s.name;
    }
}
}
