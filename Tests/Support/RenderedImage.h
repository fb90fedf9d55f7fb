// A picture the render device drew, read back from its back buffer top row
// first, and its comparison with a BMP reference image of a test's Fixtures
// folder, channel by channel within a tolerance.
#pragma once

#include "Core/Math/Size.h"
#include "CorePlatform/OpenGl/Gl.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

struct RenderedImage
{
    static constexpr int kDefaultTolerance = 2;

    Size size;
    // Red, green, blue, alpha per pixel, top row first.
    std::vector<uint8_t> pixels;

    // The picture as a 24-bit BMP file of the name in the temporary folder, to look at beside its
    // reference (or to become one); its path, or why it was not written.
    std::string SaveToTemp(const std::string& name) const
    {
        const std::string path = (std::filesystem::temp_directory_path() / name).string();
        SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), size.width,
                                                               size.height, 32, size.width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* rgb = rgba != nullptr ? SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
        const bool isSaved = rgb != nullptr && SDL_SaveBMP(rgb, path.c_str()) == 0;
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(rgba);
        return isSaved ? path : "not saved: " + std::string(SDL_GetError());
    }

    static RenderedImage ReadBack(Gl& gl)
    {
        RenderedImage image;
        if (!gl.ReadBackBuffer(image.pixels, image.size))
            image = RenderedImage();
        return image;
    }

    // The part of the picture inside area (held to the picture), so that a reference keeps only the
    // window it shows.
    RenderedImage Cropped(int32_t left, int32_t top, int32_t right, int32_t bottom) const
    {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, size.width);
        bottom = std::min(bottom, size.height);
        RenderedImage part;
        if (right <= left || bottom <= top)
            return part;
        part.size = Size(right - left, bottom - top);
        for (int32_t y = top; y < bottom; ++y)
        {
            const auto row = pixels.begin() + (static_cast<std::ptrdiff_t>(y) * size.width + left) * 4;
            part.pixels.insert(part.pixels.end(), row, row + static_cast<std::ptrdiff_t>(right - left) * 4);
        }
        return part;
    }

    // Red, green and blue of the pixel (x, y) as 0xRRGGBB.
    uint32_t RgbAt(int32_t x, int32_t y) const
    {
        const uint8_t* p =
            &pixels[(static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4];
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }

    // An empty image (0 x 0) when the file cannot be read as a BMP.
    static RenderedImage LoadBmp(const std::string& path)
    {
        RenderedImage image;
        SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
        if (loaded == nullptr)
            return image;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (rgba == nullptr)
            return image;
        image.size = Size(rgba->w, rgba->h);
        image.pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
        for (int y = 0; y < rgba->h; ++y)
        {
            const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
            std::copy(row, row + static_cast<size_t>(rgba->w) * 4,
                      image.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * rgba->w * 4));
        }
        SDL_FreeSurface(rgba);
        return image;
    }

    // Empty when every red, green and blue channel is within tolerance of the reference's (a
    // BMP has no alpha to compare); else the first pixel that differs, or the sizes.
    std::string Differences(const RenderedImage& reference, int tolerance = kDefaultTolerance) const
    {
        if (size != reference.size || reference.pixels.empty())
            return "size " + std::to_string(size.width) + " x " + std::to_string(size.height) + ", reference " +
                   std::to_string(reference.size.width) + " x " + std::to_string(reference.size.height);
        for (size_t i = 0; i < pixels.size(); i += 4)
        {
            for (size_t channel = 0; channel < 3; ++channel)
            {
                if (std::abs(int(pixels[i + channel]) - int(reference.pixels[i + channel])) <= tolerance)
                    continue;
                const size_t pixel = i / 4;
                return "pixel (" + std::to_string(pixel % size_t(size.width)) + ", " +
                       std::to_string(pixel / size_t(size.width)) + ") is " + Describe(pixels, i) + ", reference " +
                       Describe(reference.pixels, i);
            }
        }
        return std::string();
    }

private:
    static std::string Describe(const std::vector<uint8_t>& bytes, size_t i)
    {
        return "(" + std::to_string(bytes[i]) + ", " + std::to_string(bytes[i + 1]) + ", " +
               std::to_string(bytes[i + 2]) + ")";
    }
};
