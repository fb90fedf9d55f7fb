// The sound output: an OpenAL device with its one context, current while it is
// open. It is either the system's output device, or a loopback device whose
// samples the owner renders itself: tests render it to check what was played,
// and without any output device the sound system renders it in real time and
// discards the samples, so that sounds still start, fade and end on time.
#pragma once

#include "Core/String/FixedString.h"

#include <cstdint>

enum class OpenAlOutput : int32_t
{
    Invalid = -1,
    // The named output device, or the default one for an empty name.
    Device = 0,
    // A loopback device rendered by the owner.
    Loopback = 1,
};

class OpenAlDevice
{
public:
    // Loopback devices render 32-bit float stereo at this rate.
    static constexpr int32_t kLoopbackFrequency = 44100;
    static constexpr int32_t kLoopbackChannels = 2;

    OpenAlDevice() = default;
    ~OpenAlDevice();
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    // Opens the output device (deviceName null or empty: the default one) and makes
    // its context current. False, with the device closed, when it cannot.
    bool OpenOutput(const char* deviceName);
    // Opens a loopback device and makes its context current; false when OpenAL has none.
    bool OpenLoopback();
    void Close();

    bool IsOpen() const { return context != nullptr; }
    bool IsLoopback() const { return isLoopback; }
    // False once the device reports that it was disconnected (unplugged, its server gone).
    bool IsConnected() const;
    // The OpenAL version as 0xMMmm (major, minor); 0 without a device.
    uint32_t GetVersion() const;
    const char* GetName() const { return name; }

    // Renders frameCount frames of interleaved float stereo into out (2 x frameCount
    // floats). Loopback devices only.
    void Render(float* out, int32_t frameCount);

private:
    bool CreateContext(const int32_t* attributes);

    void* device = nullptr;
    void* context = nullptr;
    bool isLoopback = false;
    FixedString<256> name;
};
