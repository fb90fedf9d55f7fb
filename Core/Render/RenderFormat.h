// The pixel formats of back buffers, depth-stencil buffers and textures, named
// as the device log and the texture files name them. Which of them a device
// accepts is the platform's business; here are only their names and sizes.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

#define RENDER_FORMAT_VALUES(VALUE) \
    VALUE(R8G8B8)                   \
    VALUE(A8R8G8B8)                 \
    VALUE(X8R8G8B8)                 \
    VALUE(R5G6B5)                   \
    VALUE(X1R5G5B5)                 \
    VALUE(A1R5G5B5)                 \
    VALUE(A4R4G4B4)                 \
    VALUE(R3G3B2)                   \
    VALUE(A8)                       \
    VALUE(A8R3G3B2)                 \
    VALUE(X4R4G4B4)                 \
    VALUE(A2B10G10R10)              \
    VALUE(A8B8G8R8)                 \
    VALUE(G16R16)                   \
    VALUE(A2R10G10B10)              \
    VALUE(A16B16G16R16)             \
    VALUE(A8P8)                     \
    VALUE(P8)                       \
    VALUE(L8)                       \
    VALUE(A8L8)                     \
    VALUE(A4L4)                     \
    VALUE(V8U8)                     \
    VALUE(L6V5U5)                   \
    VALUE(X8L8V8U8)                 \
    VALUE(Q8W8V8U8)                 \
    VALUE(V16U16)                   \
    VALUE(A2W10V10U10)              \
    VALUE(UYVY)                     \
    VALUE(R8G8_B8G8)                \
    VALUE(YUY2)                     \
    VALUE(G8R8_G8B8)                \
    VALUE(DXT1)                     \
    VALUE(DXT2)                     \
    VALUE(DXT3)                     \
    VALUE(DXT4)                     \
    VALUE(DXT5)                     \
    VALUE(D16_LOCKABLE)             \
    VALUE(D32)                      \
    VALUE(D15S1)                    \
    VALUE(D24S8)                    \
    VALUE(D24X8)                    \
    VALUE(D24X4S4)                  \
    VALUE(D16)                      \
    VALUE(D32F_LOCKABLE)            \
    VALUE(D24FS8)                   \
    VALUE(L16)                      \
    VALUE(INDEX16)                  \
    VALUE(INDEX32)                  \
    VALUE(Q16W16V16U16)             \
    VALUE(MULTI2_ARGB8)             \
    VALUE(R16F)                     \
    VALUE(G16R16F)                  \
    VALUE(A16B16G16R16F)            \
    VALUE(R32F)                     \
    VALUE(G32R32F)                  \
    VALUE(A32B32G32R32F)            \
    VALUE(CxV8U8)
DEFINE_LISTED_ENUM(RenderFormat, kRenderFormatCount, RENDER_FORMAT_VALUES, kEnumInvalidNamed, kEnumUnnamedIsEmpty)

// The name the device log shows: the format's own name for the formats a device is set up with
// and the few textures use, "???" for every other (Invalid included).
const char* FormatName(RenderFormat format);
// Bits of one pixel; any format without a size (Invalid) asserts "false" and gives 0.
int32_t FormatBitsPerPixel(RenderFormat format);
