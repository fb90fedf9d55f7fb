// The sound system over OpenAL Soft, in place of the sound library the game was
// written for. What maps to what:
//   the library's system object      -> OpenAlDevice (an output device with its context)
//   channels (32, FMOD_CHANNEL_FREE) -> OpenAlChannel (one source each; the oldest is
//                                       taken over when all are busy)
//   sounds and sub-sound 0           -> OpenAlSound (one sound per ".fsb" bank)
//   the library's memory block       -> OpenAlSoundMemory (our own accounting of the
//                                       samples and stream buffers held, with the same limit)
//   the driver count check           -> the device's disconnection check: a lost device is
//                                       closed and the output opened again
//   the user-created voice stream    -> OpenAlVoiceChatPlayer (queued buffers refilled in
//                                       the update)
//   FMODSoundSystem, FMODSoundData, FMODSoundLoader, FMODSoundMemoryPool,
//   FMODVoiceChatPlayer and the operations named after the library -> the OpenAl names.
// Music and other streamed sounds are decoded block by block into queued buffers
// that the update refills; every other sound is decoded whole from its bank,
// which the loader thread reads. Without any output device the sounds play on a
// loopback device that the update renders in real time and discards, so that
// they start, fade and end as they would be heard.
//
// Game coordinates are left-handed (x right, y up, z forward); OpenAL's are
// right-handed, so every position, velocity and direction is handed over with
// z negated.
//
// Main thread only.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"
#include "CorePlatform/OpenAl/OpenAlChannel.h"
#include "CorePlatform/OpenAl/OpenAlDevice.h"
#include "CorePlatform/OpenAl/OpenAlSoundLoadListener.h"
#include "CorePlatform/OpenAl/OpenAlSoundLoader.h"
#include "CorePlatform/OpenAl/OpenAlSoundMemory.h"

#include <cstdint>

class OpenAlSound;
class OpenAlSoundInstance;
class OpenAlVoiceChatPlayer;
struct OpenAlSoundData;

class OpenAlSoundSystem : public SoundSystem, public OpenAlSoundLoadListener
{
public:
    // The trimming target of the sound data's memory.
    static constexpr int64_t kSoundDataMemoryBudget = 52428800;
    // The most the device may hold; no sound is created beyond it.
    static constexpr int64_t kMaxMemoryUseWithBuffer = kSoundDataMemoryBudget + 26214400;
    // OpenAL 1.1, as 0xMMmm.
    static constexpr uint32_t kRequiredVersion = 0x0101;
    static constexpr int32_t kChannelCount = 32;
    static constexpr uint32_t kSoundInstancePoolCount = 75;
    static constexpr uint32_t kSoundDataPoolCount = 1000;
    static constexpr uint32_t kSoundDataTrimCount = 800;
    static constexpr int32_t kSoundListCapacity = 128;

    // output: the system's output device (deviceName null or empty: the default one),
    // or a loopback device that the owner renders with RenderLoopback.
    explicit OpenAlSoundSystem(OpenAlOutput output = OpenAlOutput::Device, const char* deviceName = nullptr);
    ~OpenAlSoundSystem() override;

    void SetupDevice() override;
    void TeardownDevice() override;
    void Update(const Vector3& listenerPosition, const Matrix33& listenerRotation) override;
    SoundInstance* PlaySound2d(const PlaySoundParams& params) override;
    SoundInstance* PlaySound3d(const PlaySoundParams& params) override;
    void StopSound(SoundInstance* sound) override;
    void StopAllSounds() override;
    void StopSoundsOfType(SoundType type) override;
    void StopSoundsOfCategory(SoundVolumeCategory category) override;
    void StopAllButMusic() override;
    bool IsPlaying(SoundInstance* sound) override;
    void OnVolumeChanged(SoundVolumeCategory category) override;
    void GetMemoryStats(int64_t& current, int64_t& peak) override;
    void RenderDebug() override;
    void FormatResourceReport(FixedString<256>& out) const override { FormatDebugText(out); }
    void ValidateSoundFile(const char* fileName, SoundDef* def) override;
    VoiceChatPlayer* CreateVoiceChatPlayer(int32_t sampleRate) override;
    void DestroyVoiceChatPlayer(VoiceChatPlayer* player) override;

    void FinalizeSoundDataLoadRequest(OpenAlSoundData* soundData, const uint8_t* buffer, uint32_t size) override;
    void FailSoundDataLoadRequest(OpenAlSoundData* soundData) override;

    // The statistics line of the debug overlay.
    void FormatDebugText(FixedString<256>& out) const;

    // Loopback output only: renders frameCount frames of float stereo (2 x frameCount
    // floats) of what the device plays.
    void RenderLoopback(float* out, int32_t frameCount);

    // The device started; sounds play.
    bool IsEnabled() const { return enabled; }
    // Playing on the discarded loopback device for want of an output device.
    bool IsSilent() const { return silent; }
    const OpenAlDevice& GetDevice() const { return device; }
    int32_t PlayingSoundCount() const { return playingSounds.Count(); }
    int32_t RequestedSoundCount() const { return requestedSounds.Count(); }
    int32_t SoundDataCount() const { return soundDataContainer.Count(); }
    OpenAlSoundData* GetSoundData(int32_t i) const { return soundDataContainer[i]; }
    const Pool& GetSoundDataPool() const { return soundDataPool; }
    const Pool& GetSoundInstancePool() const { return soundInstancePool; }
    OpenAlSoundLoader& GetLoader() { return loader; }
    const Vector3& GetListenerPosition() const { return listenerPosition; }

protected:
    // Whether the output device is still there; checked once per update.
    virtual bool IsDeviceConnected();

private:
    void StartDevice();
    void StopDevice();
    void RecoverLostDevice();
    void RenderSilently();

    SoundInstance* PlaySound(const PlaySoundParams& params);
    void RemoveFinishedSounds(bool force);
    void DropSoundInstance(OpenAlSoundInstance* instance);
    void DestroySoundInstance(OpenAlSoundInstance* instance);
    void UpdateAcquireOpenAlSoundAndPlay();
    OpenAlChannel* AcquireChannel();
    void StopSoundsWhere(bool (*matches)(SoundType type, int32_t argument), int32_t argument);

    OpenAlSoundData* CreateOpenAlSoundData(const char* fileName, const SoundDef* def);
    OpenAlSoundData* AcquireOpenAlSoundData(const char* fileName, const SoundDef* def);
    OpenAlSoundData* ConstrainSoundDataPool();
    OpenAlSound* ConstrainSoundMemory(const uint8_t* buffer, uint32_t size, uint32_t mode);
    void ReleaseOpenAlSoundData(OpenAlSoundData* soundData);
    void StopRequestedSoundsOf(const OpenAlSoundData* soundData);

    OpenAlOutput output;
    FixedString<256> deviceName;
    OpenAlSoundMemory memory;
    OpenAlDevice device;
    uint32_t alVersion = 0;
    OpenAlChannel channels[kChannelCount];
    uint64_t channelStartCount = 0;
    Pool soundInstancePool;
    DynamicVector<OpenAlSoundInstance*> playingSounds;
    DynamicVector<OpenAlSoundInstance*> requestedSounds;
    Pool soundDataPool;
    DynamicVector<OpenAlSoundData*> soundDataContainer;
    bool enabled = false;
    bool silent = false;
    uint32_t lastSilentRenderTime = 0;
    Vector3 listenerPosition = Vector3(0.0f, 0.0f, 0.0f);
    DynamicVector<OpenAlVoiceChatPlayer*> voiceChatPlayers;
    OpenAlSoundLoader loader;
};
