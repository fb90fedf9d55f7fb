// The mode flags a sound is created with. They keep the values of the sound
// library the game was written for, so that what the flags tell (streamed or in
// memory, 2D or 3D, which rolloff) reads the same everywhere.
#pragma once

#include <cstdint>

namespace OpenAlSoundMode
{
constexpr uint32_t kLoopNormal = 0x2;
constexpr uint32_t k2d = 0x8;
constexpr uint32_t k3d = 0x10;
constexpr uint32_t kSoftware = 0x40;
constexpr uint32_t kCreateStream = 0x80;
constexpr uint32_t kCreateCompressedSample = 0x200;
constexpr uint32_t kOpenUser = 0x400;
constexpr uint32_t kOpenMemory = 0x800;
constexpr uint32_t kLinearSquareRolloff = 0x400000;
constexpr uint32_t kLowMemory = 0x08000000;

// Streamed sounds: music, and the channel check of 3D sound banks.
constexpr uint32_t kStream2d = kLowMemory | kCreateStream | kSoftware | k2d;                        // 0x080000C8
constexpr uint32_t kStream3d = kLowMemory | kLinearSquareRolloff | kCreateStream | kSoftware | k3d; // 0x084000D0
// Sounds decoded whole from a bank in memory: every other type.
constexpr uint32_t kMemory2d = kLowMemory | kCreateCompressedSample | kSoftware | k2d; // 0x08000248
constexpr uint32_t kMemory3d =
    kLowMemory | kLinearSquareRolloff | kCreateCompressedSample | kSoftware | k3d; // 0x08400250
// The voice-chat stream, filled by the player itself.
constexpr uint32_t kVoiceChat = kLowMemory | kOpenUser | kCreateStream | kSoftware | k2d | kLoopNormal; // 0x080004CA

inline bool Is3d(uint32_t mode)
{
    return (mode & k3d) != 0;
}

inline bool IsStream(uint32_t mode)
{
    return (mode & kCreateStream) != 0;
}
} // namespace OpenAlSoundMode
