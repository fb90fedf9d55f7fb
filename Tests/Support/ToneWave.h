// Sound banks for tests: 16-bit PCM WAV files of a steady sine tone, built in
// memory, and the level of rendered loopback output.
#pragma once

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

struct ToneWave
{
    int32_t sampleRate = 44100;
    int32_t channels = 1;
    float frequency = 441.0f;
    // Peak of the sine, full scale 1.
    float amplitude = 0.5f;
    float seconds = 1.0f;

    std::vector<uint8_t> Build() const
    {
        const int32_t frames = static_cast<int32_t>(seconds * static_cast<float>(sampleRate));
        const uint32_t dataSize = static_cast<uint32_t>(frames * channels * 2);
        std::vector<uint8_t> bytes;
        // Byte by byte: g++ 12 at -O2 takes a range insert here for an overflow (stringop-overflow).
        auto text = [&](const char* t) {
            for (int i = 0; i < 4; ++i)
                bytes.push_back(static_cast<uint8_t>(t[i]));
        };
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i)
                bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        auto u16 = [&](uint32_t v) {
            bytes.push_back(static_cast<uint8_t>(v));
            bytes.push_back(static_cast<uint8_t>(v >> 8));
        };
        text("RIFF");
        u32(36 + dataSize);
        text("WAVE");
        text("fmt ");
        u32(16);
        u16(1);
        u16(static_cast<uint32_t>(channels));
        u32(static_cast<uint32_t>(sampleRate));
        u32(static_cast<uint32_t>(sampleRate * channels * 2));
        u16(static_cast<uint32_t>(channels * 2));
        u16(16);
        text("data");
        u32(dataSize);
        for (int32_t i = 0; i < frames; ++i)
        {
            const double value = amplitude * std::sin(2.0 * M_PI * frequency * i / sampleRate);
            const int16_t sample = static_cast<int16_t>(std::lround(value * 32767.0));
            for (int32_t c = 0; c < channels; ++c)
                u16(static_cast<uint16_t>(sample));
        }
        return bytes;
    }

    bool WriteTo(const std::string& path) const
    {
        const std::vector<uint8_t> bytes = Build();
        std::ofstream stream(path, std::ios::binary);
        stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(stream);
    }
};

// Root mean square of one channel of interleaved stereo frames [first, end).
inline float StereoRms(const std::vector<float>& frames, int32_t channel, int32_t first, int32_t end)
{
    double sum = 0.0;
    for (int32_t i = first; i < end; ++i)
    {
        const double v = frames[static_cast<size_t>(2 * i + channel)];
        sum += v * v;
    }
    return end > first ? static_cast<float>(std::sqrt(sum / (end - first))) : 0.0f;
}
