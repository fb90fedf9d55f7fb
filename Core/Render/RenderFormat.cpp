/*
 * Answers two questions about a pixel format, its log name and its bits per pixel, each with a
 * switch that keeps no state. An unlisted format quietly gets a placeholder name but asserts when
 * its size is asked for, so a format added to the enum needs a size case here.
 */
#include "Core/Render/RenderFormat.h"

#include "Core/Utility/Output.h"

const char* FormatName(RenderFormat format)
{
    switch (format)
    {
    case RenderFormat::R8G8B8:
    case RenderFormat::A8R8G8B8:
    case RenderFormat::X8R8G8B8:
    case RenderFormat::R5G6B5:
    case RenderFormat::X1R5G5B5:
    case RenderFormat::A1R5G5B5:
    case RenderFormat::A4R4G4B4:
    case RenderFormat::R3G3B2:
    case RenderFormat::A8R3G3B2:
    case RenderFormat::X4R4G4B4:
    case RenderFormat::A2B10G10R10:
    case RenderFormat::A8B8G8R8:
    case RenderFormat::A2R10G10B10:
    case RenderFormat::A16B16G16R16:
    case RenderFormat::D16_LOCKABLE:
    case RenderFormat::D32:
    case RenderFormat::D15S1:
    case RenderFormat::D24S8:
    case RenderFormat::D24X8:
    case RenderFormat::D24X4S4:
    case RenderFormat::D16:
    case RenderFormat::L16:
    case RenderFormat::D32F_LOCKABLE:
    case RenderFormat::D24FS8:
    case RenderFormat::R16F:
    case RenderFormat::R32F:
    case RenderFormat::DXT5:
        return ToString(format);
    default:
        return "???";
    }
}

int32_t FormatBitsPerPixel(RenderFormat format)
{
    switch (format)
    {
    // A 4x4 block takes 8 bytes: 64 bits over 16 pixels is 4. Storage comes in whole blocks, so a
    // 2x2 image still needs 8 bytes, not the 2 that width times height times bits would give.
    case RenderFormat::DXT1:
        return 4;
    case RenderFormat::R3G3B2:
    case RenderFormat::A8:
    // Counts the palette index alone, not the palette.
    case RenderFormat::P8:
    case RenderFormat::L8:
    case RenderFormat::A4L4:
    // DXT2 to DXT5 use 16 bytes for a 4x4 block: 128 bits over 16 pixels is 8.
    case RenderFormat::DXT2:
    case RenderFormat::DXT3:
    case RenderFormat::DXT4:
    case RenderFormat::DXT5:
        return 8;
    case RenderFormat::R5G6B5:
    // Unused X bits count as well, since they take up storage: 1 + 5 + 5 + 5 = 16 here, as 24 + 8
    // = 32 for D24X8.
    case RenderFormat::X1R5G5B5:
    case RenderFormat::A1R5G5B5:
    case RenderFormat::A4R4G4B4:
    case RenderFormat::A8R3G3B2:
    case RenderFormat::X4R4G4B4:
    case RenderFormat::A8P8:
    case RenderFormat::A8L8:
    case RenderFormat::V8U8:
    case RenderFormat::L6V5U5:
    case RenderFormat::D16_LOCKABLE:
    case RenderFormat::D15S1:
    case RenderFormat::D16:
    case RenderFormat::L16:
    // For the two INDEX formats the result is the size of one index, not of a pixel.
    case RenderFormat::INDEX16:
    case RenderFormat::R16F:
    case RenderFormat::CxV8U8:
    case RenderFormat::R8G8_B8G8:
    case RenderFormat::G8R8_G8B8:
        return 16;
    case RenderFormat::R8G8B8:
        return 24;
    case RenderFormat::A8R8G8B8:
    case RenderFormat::X8R8G8B8:
    case RenderFormat::A2B10G10R10:
    case RenderFormat::A8B8G8R8:
    case RenderFormat::G16R16:
    case RenderFormat::A2R10G10B10:
    case RenderFormat::X8L8V8U8:
    case RenderFormat::Q8W8V8U8:
    case RenderFormat::V16U16:
    case RenderFormat::A2W10V10U10:
    case RenderFormat::D32:
    case RenderFormat::D24S8:
    case RenderFormat::D24X8:
    case RenderFormat::D24X4S4:
    case RenderFormat::D32F_LOCKABLE:
    case RenderFormat::D24FS8:
    case RenderFormat::INDEX32:
    case RenderFormat::G16R16F:
    case RenderFormat::R32F:
    case RenderFormat::MULTI2_ARGB8:
    case RenderFormat::YUY2:
    case RenderFormat::UYVY:
        return 32;
    case RenderFormat::A16B16G16R16:
    case RenderFormat::Q16W16V16U16:
    case RenderFormat::A16B16G16R16F:
    case RenderFormat::G32R32F:
        return 64;
    case RenderFormat::A32B32G32R32F:
        return 128;
    default:
        // With the assert passed over, the caller receives 0 and must not divide by it.
        ASSERT_AS(false, "false");
        return 0;
    }
}
