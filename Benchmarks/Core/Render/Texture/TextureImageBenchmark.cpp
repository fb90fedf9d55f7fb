#include "Core/Render/Texture/TextureImage.h"

#include "Support/TextureFileBytes.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{
constexpr int32_t kSide = 1024;

// Bands of equal pixels broken by single ones, so that the file mixes runs and raw packets as a
// painted image does.
std::vector<uint32_t> BandedPixels()
{
    std::vector<uint32_t> pixels(size_t(kSide) * kSide);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (i % 37) < 29 ? 0xFF000000u | uint32_t(i / 4096) * 0x010203u : 0x80000000u | uint32_t(i);
    return pixels;
}
}

// A 1024 x 1024 run-length 32-bit TGA decoded from memory. Goal: under 10 ms.
static void TextureImageReadRunLengthTga(benchmark::State& state)
{
    const std::vector<uint8_t> file = TextureFileBytes::Tga(kSide, kSide, 32, true, false, BandedPixels());
    for (auto _ : state)
    {
        TextureImage image;
        benchmark::DoNotOptimize(TextureImage::ReadTga(file.data(), file.size(), image));
        benchmark::DoNotOptimize(image.LevelBytes(0));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(TextureImageReadRunLengthTga)->Unit(benchmark::kMillisecond);

// A 1024 x 1024 DXT5 DDS with its whole chain of 11 levels read from memory. Goal: under 1 ms.
static void TextureImageReadDxt5DdsWithChain(benchmark::State& state)
{
    const std::vector<uint8_t> file = TextureFileBytes::DdsWithMarkedLevels(
        RenderFormat::DXT5, kSide, kSide, TextureFileBytes::ChainLevelCount(kSide, kSide));
    for (auto _ : state)
    {
        TextureImage image;
        benchmark::DoNotOptimize(TextureImage::ReadDds(file.data(), file.size(), image));
        benchmark::DoNotOptimize(image.LevelBytes(image.levelCount - 1));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(TextureImageReadDxt5DdsWithChain)->Unit(benchmark::kMillisecond);
