#include "Core/Render/RenderFormat.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

TEST(RenderFormatTest, NamesAndSizes)
{
    struct Case
    {
        RenderFormat format;
        const char* name;
        int32_t bitsPerPixel;
    };
    const Case cases[] = {
        {RenderFormat::A8R8G8B8, "A8R8G8B8", 32},
        {RenderFormat::R5G6B5, "R5G6B5", 16},
        {RenderFormat::D24S8, "D24S8", 32},
        {RenderFormat::DXT5, "DXT5", 8},
        {RenderFormat::DXT1, "???", 4},
        {RenderFormat::R8G8B8, "R8G8B8", 24},
        {RenderFormat::G16R16F, "???", 32},
        {RenderFormat::A32B32G32R32F, "???", 128},
        {RenderFormat::A16B16G16R16, "A16B16G16R16", 64},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.name, FormatName(c.format));
        EXPECT_EQ(c.bitsPerPixel, FormatBitsPerPixel(c.format));
    }
}

TEST(RenderFormatTest, FormatWithoutASizeAsserts)
{
    OutputCapture capture;
    EXPECT_EQ(0, FormatBitsPerPixel(RenderFormat::Invalid));
    EXPECT_EQ((std::vector<std::string>{"false"}), capture.Asserts());
    EXPECT_STREQ("???", FormatName(RenderFormat::Invalid));
}
