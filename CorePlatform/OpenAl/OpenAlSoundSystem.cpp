/*
 * Plays sounds by moving each instance through two lists: PlaySound puts it among the requested
 * ones, and Update moves it to the playing ones once its sound data holds a sound. Banks in memory
 * are shared between instances, counted by refCount and read by the loader, whose results come
 * back through FinalizeJobs; music opens a stream of its own on the spot. Stopping only marks an
 * instance, and RemoveFinishedSounds takes it off its list and gives its references back. Sound
 * data without references can stay cached until a sweep or one of the Constrain methods releases
 * it.
 */
#include "CorePlatform/OpenAl/OpenAlSoundSystem.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Matrix33.h"
#include "Core/Sound/PlaySoundParams.h"
#include "Core/Sound/SoundDef.h"
#include "Core/Sound/SoundInstanceCallback.h"
#include "Core/Sound/SoundSettings.h"
#include "Core/String/StringLib.h"
#include "Core/Time/MillisecondClock.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenAl/OpenAlResult.h"
#include "CorePlatform/OpenAl/OpenAlSound.h"
#include "CorePlatform/OpenAl/OpenAlSoundBank.h"
#include "CorePlatform/OpenAl/OpenAlSoundData.h"
#include "CorePlatform/OpenAl/OpenAlSoundInstance.h"
#include "CorePlatform/OpenAl/OpenAlSoundInstance3d.h"
#include "CorePlatform/OpenAl/OpenAlSoundMode.h"
#include "CorePlatform/OpenAl/OpenAlVoiceChatPlayer.h"

#include <AL/al.h>
#include <algorithm>
#include <new>

namespace
{
constexpr float kBytesPerMegabyte = 1048576.0f;
// The most the silent device renders in one update: a long stall skips ahead.
constexpr int32_t kMaxSilentRenderFrames = OpenAlDevice::kLoopbackFrequency;
constexpr int32_t kSilentRenderChunkFrames = 1024;

// PlaySound builds either instance type in place in a pool slot, so a slot has to fit the larger
// of the two.
uint32_t GetInstanceSize()
{
    return static_cast<uint32_t>(std::max(sizeof(OpenAlSoundInstance), sizeof(OpenAlSoundInstance3d)));
}

// This and MatchesCategory share one signature so that StopSoundsWhere can take either; the
// integer carries a sound type here and a volume category there.
bool MatchesType(SoundType type, int32_t wanted)
{
    return static_cast<int32_t>(type) == wanted;
}

bool MatchesCategory(SoundType type, int32_t category)
{
    return IsSoundTypeInCategory(type, static_cast<SoundVolumeCategory>(category));
}

SoundType GetInstanceType(const OpenAlSoundInstance* instance)
{
    return instance->params.def != nullptr ? instance->params.def->type : SoundType::Invalid;
}

void LogSetupError(const char* text)
{
    OUTPUT_PRINT("***Sound Setup Error***: %s", text);
}
} // namespace

OpenAlSoundSystem::OpenAlSoundSystem(OpenAlOutput output, const char* deviceName)
    : output(output)
    , deviceName(deviceName != nullptr ? deviceName : "")
    , soundInstancePool("SoundInstancePool", true)
    , soundDataPool("OpenAlSoundData", true)
{
}

OpenAlSoundSystem::~OpenAlSoundSystem()
{
    ASSERT(!device.IsOpen());
    ASSERT(voiceChatPlayers.Count() == 0);
}

void OpenAlSoundSystem::SetupDevice()
{
    ASSERT(!device.IsOpen());
    soundInstancePool.Setup(GetInstanceSize(), kSoundInstancePoolCount);
    soundDataPool.Setup(sizeof(OpenAlSoundData), kSoundDataPoolCount);
    soundDataContainer.SetMaxCount(static_cast<int32_t>(kSoundDataPoolCount), false);
    playingSounds.SetMaxCount(kSoundListCapacity, false);
    requestedSounds.SetMaxCount(kSoundListCapacity, false);
    loader.Start();
    StartDevice();
}

void OpenAlSoundSystem::StartDevice()
{
    // Both flags are cleared first, so a return before the end leaves the system disabled and
    // PlaySound gives null. Setting up the memory count also zeroes it, so sounds of an earlier
    // device must have been released by now, or their bytes would later be taken off a count that
    // no longer holds them.
    enabled = false;
    silent = false;
    memory.Setup(kMaxMemoryUseWithBuffer);

    bool opened = output == OpenAlOutput::Loopback ? device.OpenLoopback() : device.OpenOutput(deviceName);
    if (!opened)
    {
        LogSetupError("Could not initialize sound.");
        // Without an output device sounds still play, unheard, so that they end on time.
        if (output != OpenAlOutput::Device || !device.OpenLoopback())
            return;
        silent = true;
        lastSilentRenderTime = GetMillisecondTime();
        OUTPUT_PRINT("Sound plays silently: no output device could be opened.");
    }

    alVersion = device.GetVersion();
    if (alVersion < kRequiredVersion)
    {
        const FixedString<256> text("You are using an old version of OpenAL %08x.  This program requires %08x",
                                    alVersion, kRequiredVersion);
        LogSetupError(text);
        device.Close();
        return;
    }

    for (OpenAlChannel& channel : channels)
        channel.Create();
    // The 3D rolloff is the channels' own; doppler and distance units stay at 1.
    AL_CALL(alDistanceModel(AL_NONE));
    AL_CALL(alDopplerFactor(1.0f));
    enabled = true;
    OUTPUT_PRINT("Sound device: %s", device.GetName());
}

// Channels go before the device, because their OpenAL objects belong to the context that closes
// with it.
void OpenAlSoundSystem::StopDevice()
{
    for (OpenAlChannel& channel : channels)
        channel.Destroy();
    device.Close();
    enabled = false;
    silent = false;
}

void OpenAlSoundSystem::TeardownDevice()
{
    ASSERT(voiceChatPlayers.Count() == 0);
    // Drops only instances that have already ended or been stopped. One that still plays stays
    // listed and trips the asserts below, so sounds have to be stopped before teardown.
    RemoveFinishedSounds(true);
    while (!soundDataContainer.IsEmpty())
    {
        OpenAlSoundData* soundData = soundDataContainer.Back();
        // Still held only when an instance was never let go; the device takes its sound with it.
        soundData->refCount = 0;
        ReleaseOpenAlSoundData(soundData);
    }
    StopDevice();
    // The loader's jobs point at sound data, so its thread must have ended before the pool holding
    // that data is torn down. By now each release above has also withdrawn the jobs of its data.
    loader.Stop();
    ASSERT(playingSounds.Count() == 0);
    ASSERT(requestedSounds.Count() == 0);
    soundInstancePool.Teardown();
    soundDataPool.Teardown();
}

bool OpenAlSoundSystem::IsDeviceConnected()
{
    return device.IsConnected();
}

void OpenAlSoundSystem::RecoverLostDevice()
{
    OUTPUT_PRINT("Sound device lost: %s. Opening the sound output again.", device.GetName());
    // Everything the device held goes with it: every instance is let go (its callback
    // told) and every sound released; the voice-chat players start again on the new device.
    StopAllSounds();
    while (!soundDataContainer.IsEmpty())
    {
        OpenAlSoundData* soundData = soundDataContainer.Back();
        soundData->refCount = 0;
        ReleaseOpenAlSoundData(soundData);
    }
    for (OpenAlVoiceChatPlayer* player : voiceChatPlayers)
        player->Stop();
    // The sounds are released before this point because StartDevice zeroes the memory count and
    // makes new channels.
    StopDevice();
    StartDevice();
    if (!enabled)
        return;
    for (OpenAlVoiceChatPlayer* player : voiceChatPlayers)
        player->Start();
}

void OpenAlSoundSystem::Update(const Vector3& position, const Matrix33& rotation)
{
    if (!device.IsOpen() || !enabled || g_soundSettings == nullptr)
        return;
    if (!g_soundSettings->masterVolumeToggle.GetValue())
    {
        // Voice goes on arriving while sound is off: it is pulled as it would be played and
        // dropped (silence), so that none of it is heard late when sound comes back on.
        for (OpenAlVoiceChatPlayer* player : voiceChatPlayers)
            player->Update();
        return;
    }

    // Ended instances are dropped before the loop, so that it updates only those still playing.
    RemoveFinishedSounds(false);
    for (OpenAlSoundInstance* instance : playingSounds)
        instance->Update();
    // An update can itself end an instance; this second pass drops it in the same frame.
    RemoveFinishedSounds(false);

    const Vector3 forward = rotation.GetRow(2);
    const Vector3 up = rotation.GetRow(1);
    // Negating z turns the game's axes into OpenAL's, where a listener looks down negative z by
    // default. An identity rotation has forward (0, 0, 1) and up (0, 1, 0), which become (0, 0,
    // -1) and (0, 1, 0), OpenAL's own defaults. The position below needs the same flip, or sounds
    // ahead would be heard from behind.
    const ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    AL_CALL(alListener3f(AL_POSITION, position.x, position.y, -position.z));
    AL_CALL(alListenerfv(AL_ORIENTATION, orientation));

    // What the library's own update did: 3D rolloff, stream and voice refills.
    for (OpenAlChannel& channel : channels)
        channel.Update(position);
    for (OpenAlVoiceChatPlayer* player : voiceChatPlayers)
        player->Update();
    if (silent)
        RenderSilently();
    // Kept for the time between updates: PlaySound measures its distance cut-off from here, and
    // newly started 3D channels take their first rolloff from it.
    listenerPosition = position;

    // Checked before the loader's results are taken, so that sounds made from finished banks
    // belong to the device that goes on playing. A recovery releases all sound data and with it
    // the jobs still pending.
    if (!IsDeviceConnected())
    {
        RecoverLostDevice();
        if (!enabled)
            return;
    }

    // Finalizing comes before starting, so a bank that has finished loading can be heard in this
    // same frame.
    loader.FinalizeJobs(*this);
    UpdateAcquireOpenAlSoundAndPlay();
}

void OpenAlSoundSystem::RenderSilently()
{
    const uint32_t now = GetMillisecondTime();
    // Unsigned subtraction gives the right span even when the millisecond clock wraps past its
    // 32-bit maximum. From 4294967290 to 10, for example, it yields 16.
    const uint32_t elapsed = now - lastSilentRenderTime;
    lastSilentRenderTime = now;
    // The product is taken in 64 bits because a long gap times the frequency would overflow 32.
    // The cap that follows equals one second of frames, so a stall of 3000 ms renders only as much
    // as one of 1000 ms.
    int64_t frames = static_cast<int64_t>(elapsed) * OpenAlDevice::kLoopbackFrequency / 1000;
    if (frames > kMaxSilentRenderFrames)
        frames = kMaxSilentRenderFrames;
    // Two floats for each frame. The loop reuses this small buffer and discards what is rendered:
    // 2500 frames go through as 1024, 1024 and 452.
    float scratch[2 * kSilentRenderChunkFrames];
    while (frames > 0)
    {
        const int32_t chunk =
            frames < kSilentRenderChunkFrames ? static_cast<int32_t>(frames) : kSilentRenderChunkFrames;
        device.Render(scratch, chunk);
        frames -= chunk;
    }
}

void OpenAlSoundSystem::RenderLoopback(float* out, int32_t frameCount)
{
    // Returns without writing when the output is of another kind or the device is closed, so out
    // then keeps whatever the caller had in it.
    if (!ASSERT(output == OpenAlOutput::Loopback) || !device.IsOpen())
        return;
    device.Render(out, frameCount);
}

SoundInstance* OpenAlSoundSystem::PlaySound2d(const PlaySoundParams& params)
{
    ASSERT_AS(params.def == nullptr || !params.def->is3d, "params.def == NULL || !params.def->is3d");
    return PlaySound(params);
}

SoundInstance* OpenAlSoundSystem::PlaySound3d(const PlaySoundParams& params)
{
    ASSERT_AS(params.def == nullptr || params.def->is3d, "params.def == NULL || params.def->is3d");
    return PlaySound(params);
}

SoundInstance* OpenAlSoundSystem::PlaySound(const PlaySoundParams& params)
{
    // The tests up to the distance check come before anything is allocated or counted, so a
    // refused sound needs no undoing. Null is therefore an ordinary answer that callers must
    // expect.
    if (!enabled || params.def == nullptr)
        return nullptr;
    SoundDef* def = params.def;
    if (!IsTypeEnabled(def->type))
        return nullptr;
    if (!params.ignoreLimits && !def->CanPlay())
        return nullptr;
    // A definition without banks has nothing to play.
    if (def->fileNames.IsEmpty())
        return nullptr;
    if (def->is3d)
    {
        const Vector3 offset = params.position - listenerPosition;
        const float distanceSquared = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
        // Compares squares to spare a root. The limit itself is out of range: an offset of (3, 0,
        // 4) gives 25, which a stopFadeDistance of 5 rejects. Writing the test as a negated "less
        // than" also turns away a distance that is not a number.
        if (!(distanceSquared < def->stopFadeDistance * def->stopFadeDistance))
            return nullptr;
    }

    ProfilerScope scope("CreateSoundInstance");
    void* memoryForInstance = soundInstancePool.Allocate(GetInstanceSize());
    if (!ASSERT_AS(memoryForInstance != nullptr, "soundInstance != NULL"))
        return nullptr;
    OpenAlSoundInstance* instance = def->is3d ? new (memoryForInstance) OpenAlSoundInstance3d(params)
                                              : new (memoryForInstance) OpenAlSoundInstance(params);

    const char* fileName = def->PickFileName();
    // Either call returns data with one reference already added for this instance, so PlaySound
    // must not raise refCount itself.
    OpenAlSoundData* soundData =
        def->type == SoundType::Music ? CreateOpenAlSoundData(fileName, def) : AcquireOpenAlSoundData(fileName, def);
    if (soundData == nullptr)
    {
        // Destroyed directly and not through DropSoundInstance, since the definition's
        // instanceCount has not been raised yet and would fall one too low. The callback is not
        // told either, as the caller never receives this instance.
        DestroySoundInstance(instance);
        return nullptr;
    }

    def->instanceCount += 1;
    def->lastStartTime = RealTime::GetSeconds();
    instance->soundData = soundData;
    // The sound is not heard yet: UpdateAcquireOpenAlSoundAndPlay gives it a channel once its data
    // is ready. The returned pointer stays good until DropSoundInstance destroys the instance, and
    // the callback is the notice of that.
    requestedSounds.PushBack(instance);
    return instance;
}

void OpenAlSoundSystem::StopSound(SoundInstance* sound)
{
    if (!ASSERT(sound != NULL))
        return;
    OpenAlSoundInstance* instance = static_cast<OpenAlSoundInstance*>(sound);
    // The instance stays in its list, which is what lets callers run this inside a loop over
    // playingSounds or requestedSounds. Erasing here would upset those loops; the count asserts in
    // StopAllSounds watch for that.
    instance->StopChannel();
    instance->stopped = true;
}

void OpenAlSoundSystem::StopAllSounds()
{
    const int32_t sanityCheckPlayingSoundsCount = playingSounds.Count();
    for (OpenAlSoundInstance* instance : playingSounds)
        StopSound(instance);
    ASSERT(sanityCheckPlayingSoundsCount == playingSounds.Count());
    const int32_t sanityCheckRequestedSoundsCount = requestedSounds.Count();
    for (OpenAlSoundInstance* instance : requestedSounds)
        StopSound(instance);
    ASSERT(sanityCheckRequestedSoundsCount == requestedSounds.Count());
    RemoveFinishedSounds(true);
}

void OpenAlSoundSystem::StopSoundsWhere(bool (*matches)(SoundType type, int32_t argument), int32_t argument)
{
    for (OpenAlSoundInstance* instance : playingSounds)
    {
        if (matches(GetInstanceType(instance), argument))
            StopSound(instance);
    }
    for (OpenAlSoundInstance* instance : requestedSounds)
    {
        if (matches(GetInstanceType(instance), argument))
            StopSound(instance);
    }
    // Being forced, this also frees cached banks that no instance refers to, whatever their type,
    // and not just those of the sounds stopped here.
    RemoveFinishedSounds(true);
}

void OpenAlSoundSystem::StopSoundsOfType(SoundType type)
{
    StopSoundsWhere(MatchesType, static_cast<int32_t>(type));
}

void OpenAlSoundSystem::StopSoundsOfCategory(SoundVolumeCategory category)
{
    StopSoundsWhere(MatchesCategory, static_cast<int32_t>(category));
}

void OpenAlSoundSystem::StopAllButMusic()
{
    for (int32_t type = 0; type < kSoundTypeCount; ++type)
    {
        if (static_cast<SoundType>(type) != SoundType::Music)
            StopSoundsOfType(static_cast<SoundType>(type));
    }
}

bool OpenAlSoundSystem::IsPlaying(SoundInstance* sound)
{
    if (sound == nullptr)
        return false;
    return static_cast<OpenAlSoundInstance*>(sound)->IsPlaying();
}

void OpenAlSoundSystem::OnVolumeChanged(SoundVolumeCategory category)
{
    if (category == SoundVolumeCategory::VoiceChat)
    {
        for (OpenAlVoiceChatPlayer* player : voiceChatPlayers)
            player->UpdateVolume();
        return;
    }
    // Requested sounds are left out because they have no channel yet; their volume is set when
    // they are started.
    for (OpenAlSoundInstance* instance : playingSounds)
        instance->OnVolumeChanged(category);
}

void OpenAlSoundSystem::GetMemoryStats(int64_t& current, int64_t& peak)
{
    current = memory.Current();
    peak = memory.Peak();
}

void OpenAlSoundSystem::FormatDebugText(FixedString<256>& out) const
{
    // The numbers in brackets are peaks. A megabyte is 1048576 bytes here, so 3145728 bytes print
    // as 3.00mb.
    out.Format("SoundDataMemUse: %.2fmb(%.2fmb) SoundDataCount: %d(%d) SoundInstanceCount: %d(%d) "
               "PlayingSoundsCount: %d RequestedSounds: %d",
               static_cast<double>(static_cast<float>(memory.Current()) / kBytesPerMegabyte),
               static_cast<double>(static_cast<float>(memory.Peak()) / kBytesPerMegabyte),
               static_cast<int32_t>(soundDataPool.ObjectCount()), static_cast<int32_t>(soundDataPool.PeakObjectCount()),
               static_cast<int32_t>(soundInstancePool.ObjectCount()),
               static_cast<int32_t>(soundInstancePool.PeakObjectCount()), playingSounds.Count(),
               requestedSounds.Count());
}

void OpenAlSoundSystem::RenderDebug()
{
    // The debug overlay draws this line with its "Debug" font, centred on a dark box.
    FixedString<256> text;
    FormatDebugText(text);
}

void OpenAlSoundSystem::ValidateSoundFile(const char* fileName, SoundDef* def)
{
    if (def == nullptr || !def->is3d || !enabled)
        return;
    // Opening the bank as a stream gives the channel count without decoding all of it or involving
    // the loader. One channel is required because OpenAL does not position buffers with more.
    OpenAlSoundData* soundData = CreateOpenAlSoundData(fileName, def);
    if (soundData == nullptr)
        return;
    if (soundData->sound != nullptr && soundData->sound->GetChannelCount() != 1)
        REPORT_ERROR("3D sound has an invalid number of channels. Sound: %s ChannelCount: %d", fileName,
                     soundData->sound->GetChannelCount());
    // Gives back the reference that CreateOpenAlSoundData added, since ReleaseOpenAlSoundData
    // expects a count of zero.
    soundData->refCount -= 1;
    ReleaseOpenAlSoundData(soundData);
}

VoiceChatPlayer* OpenAlSoundSystem::CreateVoiceChatPlayer(int32_t sampleRate)
{
    OpenAlVoiceChatPlayer* player = new OpenAlVoiceChatPlayer(sampleRate);
    voiceChatPlayers.PushBack(player);
    // While sound is disabled the player is still made and listed, only not started. It must come
    // back through DestroyVoiceChatPlayer in either case, as teardown asserts that none is left.
    if (enabled)
        player->Start();
    return player;
}

void OpenAlSoundSystem::DestroyVoiceChatPlayer(VoiceChatPlayer* player)
{
    OpenAlVoiceChatPlayer* openAlPlayer = static_cast<OpenAlVoiceChatPlayer*>(player);
    // Only a player of this system is stopped and deleted.
    if (!ASSERT(voiceChatPlayers.TryRemove(openAlPlayer)))
        return;
    openAlPlayer->Stop();
    delete openAlPlayer;
}

void OpenAlSoundSystem::DestroySoundInstance(OpenAlSoundInstance* instance)
{
    // The instance was built in place in a pool slot, so it is destroyed by hand and the slot
    // returned; delete would hand the heap memory it does not own.
    instance->~OpenAlSoundInstance();
    soundInstancePool.Release(instance);
}

void OpenAlSoundSystem::DropSoundInstance(OpenAlSoundInstance* instance)
{
    // The callback comes first, while the instance still has its data and channel.
    // RemoveFinishedSounds has by then taken it off its list.
    if (instance->callback != nullptr)
        instance->callback->OnSoundFinished(instance);
    if (instance->params.def != nullptr)
        instance->params.def->instanceCount -= 1;
    if (instance->soundData != nullptr)
    {
        // Only the reference is given back here. Whether the data itself goes is decided by the
        // sweep at the end of RemoveFinishedSounds, or later by a trim.
        instance->soundData->refCount -= 1;
        ASSERT(instance->soundData->refCount >= 0);
    }
    instance->StopChannel();
    DestroySoundInstance(instance);
}

void OpenAlSoundSystem::RemoveFinishedSounds(bool force)
{
    for (OpenAlSoundInstance** i = playingSounds.Begin(); i != playingSounds.End();)
    {
        if ((*i)->IsPlaying())
        {
            ++i;
            continue;
        }
        OpenAlSoundInstance* instance = *i;
        i = playingSounds.Erase(i);
        DropSoundInstance(instance);
    }
    for (OpenAlSoundInstance** i = requestedSounds.Begin(); i != requestedSounds.End();)
    {
        // A waiting instance has no channel that could tell whether it plays, so the stopped flag
        // alone decides.
        if (!(*i)->stopped)
        {
            ++i;
            continue;
        }
        OpenAlSoundInstance* instance = *i;
        i = requestedSounds.Erase(i);
        DropSoundInstance(instance);
    }

    for (int32_t i = 0; i < soundDataContainer.Count();)
    {
        OpenAlSoundData* soundData = soundDataContainer[i];
        // Without force, an unreferenced stream goes at once, because it is never shared, and so
        // does data whose load failed, so that a later request reads the bank afresh. A decoded
        // bank stays cached for the next play, and data still loading stays until its job is done.
        const bool release = soundData->refCount == 0 && (force || OpenAlSoundMode::IsStream(soundData->mode) ||
                                                          (soundData->sound == nullptr && !soundData->loading));
        // A release erases entry i and the next one moves into its place, so the index advances
        // only when the entry is kept.
        if (release)
            ReleaseOpenAlSoundData(soundData);
        else
            ++i;
    }
}

OpenAlChannel* OpenAlSoundSystem::AcquireChannel()
{
    OpenAlChannel* oldest = nullptr;
    for (OpenAlChannel& channel : channels)
    {
        if (!channel.IsCreated())
            continue;
        if (channel.IsFree())
            return &channel;
        // The lowest start order marks the oldest: among busy channels with orders 7, 3 and 9, the
        // one with 3 is taken. Null comes back only when no channel has been created.
        if (oldest == nullptr || channel.StartOrder() < oldest->StartOrder())
            oldest = &channel;
    }
    // Every channel is busy: the sound playing longest gives its channel up.
    return oldest;
}

void OpenAlSoundSystem::UpdateAcquireOpenAlSoundAndPlay()
{
    ProfilerScope scope("UpdateAcquireOpenAlSoundAndPlay");
    for (OpenAlSoundInstance** i = requestedSounds.Begin(); i != requestedSounds.End();)
    {
        OpenAlSoundInstance* instance = *i;
        // Still waiting for its bank. The entry leaves this list either when the load is finalized
        // and gives a sound, or when the load fails and the instance is marked as stopped.
        if (instance->soundData == nullptr || instance->soundData->sound == nullptr)
        {
            ++i;
            continue;
        }
        i = requestedSounds.Erase(i);
        playingSounds.PushBack(instance);

        OpenAlSound* sound = instance->soundData->sound;
        OpenAlChannel* channel = AcquireChannel();
        // Without a channel the instance is let go at the next update.
        if (!ASSERT(channel != nullptr))
            continue;
        uint32_t serial = 0;
        {
            ProfilerScope playScope("playSound");
            // Started paused, so that position, rolloff and volume are all set before the first
            // sample is heard; the SetPaused call at the end lets it go. The growing count is the
            // order by which AcquireChannel later finds the oldest.
            serial = channel->Start(sound, true, instance->params.loop, ++channelStartCount);
        }
        instance->AttachChannel(channel, serial);

        // Not tested for null, because PlaySound turns away a request without a definition.
        const SoundDef* def = instance->params.def;
        if (def->is3d)
        {
            channel->Set3DMinMaxDistance(def->startFadeDistance, def->stopFadeDistance);
            // This frame's pass over the channels is already done, so the rolloff is worked out
            // here; otherwise the sound would begin without it.
            channel->Update(listenerPosition);
            instance->Apply3DAttributes();
        }
        instance->SetVolumeMultiplier(instance->params.volume);
        if (instance->params.fadeIn)
        {
            ASSERT(instance->params.stopFadePercent > 0.f);
            instance->SetVolume(0.0f);
            instance->StartFade(instance->params.stopFadePercent, instance->params.fadeDuration);
        }
        else
        {
            instance->SetVolume(def->startVolume);
        }
        channel->SetPaused(false);
    }
}

// Opens the stream at once on the calling thread, with no loader job, so the data is ready to play
// from the start. It is always new and never looked up among existing data, since each stream has
// one user.
OpenAlSoundData* OpenAlSoundSystem::CreateOpenAlSoundData(const char* fileName, const SoundDef* def)
{
    ProfilerScope scope("CreateOpenAlSoundDataForStreaming");
    FilePath path;
    if (!GetSoundBankPath(fileName, "OpenAlSoundSystem::CreateOpenAlSoundData", path))
        return nullptr;
    const uint32_t mode = def->is3d ? OpenAlSoundMode::kStream3d : OpenAlSoundMode::kStream2d;
    OpenAlSound::ErrorText error;
    OpenAlSound* sound = nullptr;
    {
        ProfilerScope createScope("CreateOpenAlSoundForStreaming");
        sound = OpenAlSound::CreateStream(path, mode, memory, error);
    }
    if (sound == nullptr)
    {
        ReportOpenAlFailure(__FILE__, __LINE__, "OpenAlSound::CreateStream(path, mode, memory, error)", error);
        return nullptr;
    }

    OpenAlSoundData* soundData = ConstrainSoundDataPool();
    if (soundData == nullptr)
    {
        // Nothing owns the sound yet when no record can be had, so it has to be released here or
        // its memory would stay counted.
        sound->Release();
        return nullptr;
    }
    soundData->fileName = fileName;
    soundData->mode = mode;
    soundData->sound = sound;
    soundData->loading = false;
    soundDataContainer.PushBack(soundData);
    soundData->refCount += 1;
    soundData->lastUsedTime = RealTime::GetSeconds();
    return soundData;
}

OpenAlSoundData* OpenAlSoundSystem::AcquireOpenAlSoundData(const char* fileName, const SoundDef* def)
{
    ProfilerScope scope("CreateOpenAlSoundDataForNonStreaming");
    // Matching data may still be loading, in which case this request simply waits on the same job
    // and the bank is read once. The same bank asked for in 2D and in 3D gives two entries,
    // because the mode is fixed when the sound is created.
    for (OpenAlSoundData* soundData : soundDataContainer)
    {
        // Streams are never shared.
        if (OpenAlSoundMode::IsStream(soundData->mode) || OpenAlSoundMode::Is3d(soundData->mode) != def->is3d)
            continue;
        if (StringCompareNoCase(soundData->fileName, fileName) != 0)
            continue;
        soundData->refCount += 1;
        soundData->lastUsedTime = RealTime::GetSeconds();
        return soundData;
    }

    OpenAlSoundData* soundData = ConstrainSoundDataPool();
    if (soundData == nullptr)
        return nullptr;
    // The fields are filled in before AddJob, since the loader's thread may take up the job
    // straight away.
    soundData->fileName = fileName;
    soundData->mode = def->is3d ? OpenAlSoundMode::kMemory3d : OpenAlSoundMode::kMemory2d;
    soundData->sound = nullptr;
    soundData->loading = true;
    soundDataContainer.PushBack(soundData);
    loader.AddJob(soundData);
    soundData->refCount += 1;
    soundData->lastUsedTime = RealTime::GetSeconds();
    return soundData;
}

// Makes room only when the pool is full, and then clears down to kSoundDataTrimCount, so that the
// sorting is not repeated for each new record. Data in use is passed over, so the count can stay
// above that mark, and callers must be ready for null.
OpenAlSoundData* OpenAlSoundSystem::ConstrainSoundDataPool()
{
    if (soundDataPool.ObjectCount() >= soundDataPool.MaxObjectCount())
    {
        ProfilerScope scope("ConstrainSoundDataPool");
        // Oldest first; a stable sort keeps ties in their order, so the trim is repeatable.
        std::stable_sort(
            soundDataContainer.Begin(), soundDataContainer.End(),
            [](const OpenAlSoundData* a, const OpenAlSoundData* b) { return a->lastUsedTime < b->lastUsedTime; });
        for (int32_t i = 0; i < soundDataContainer.Count() && soundDataPool.ObjectCount() > kSoundDataTrimCount;)
        {
            OpenAlSoundData* soundData = soundDataContainer[i];
            if (soundData->refCount == 0)
                ReleaseOpenAlSoundData(soundData);
            else
                ++i;
        }
    }
    void* memoryForData = soundDataPool.Allocate(sizeof(OpenAlSoundData));
    if (memoryForData == nullptr)
        return nullptr;
    return new (memoryForData) OpenAlSoundData();
}

OpenAlSound* OpenAlSoundSystem::ConstrainSoundMemory(const uint8_t* buffer, uint32_t size, uint32_t mode)
{
    ProfilerScope scope("CreateOpenAlSoundForNonStreaming");
    const int64_t preMemoryUseEstimate = memory.Current();
    OpenAlSound::ErrorText error;
    OpenAlSound* sound = OpenAlSound::CreateFromMemory(buffer, static_cast<int32_t>(size),
                                                       mode | OpenAlSoundMode::kOpenMemory, memory, error);
    if (sound == nullptr)
        ReportOpenAlFailure(__FILE__, __LINE__, "OpenAlSound::CreateFromMemory(buffer, size, mode, memory, error)",
                            error);
    const int64_t postMemoryUseEstimate = memory.Current();
    ASSERT(postMemoryUseEstimate - preMemoryUseEstimate >= 0);

    // The budget is a soft limit, tested after the new sound is already counted; the hard one is
    // inside memory and makes the creation fail. The trim goes in container order and stops as
    // soon as the total is back within budget. When everything left is in use or loading, the
    // total stays above it.
    if (memory.Current() >= kSoundDataMemoryBudget)
    {
        ProfilerScope trimScope("ConstrainSoundMemory");
        for (int32_t i = 0; i < soundDataContainer.Count() && memory.Current() > kSoundDataMemoryBudget;)
        {
            OpenAlSoundData* soundData = soundDataContainer[i];
            // Data still loading hold no memory, and one of them is being finalized now.
            if (soundData->refCount == 0 && !soundData->loading)
                ReleaseOpenAlSoundData(soundData);
            else
                ++i;
        }
    }
    return sound;
}

void OpenAlSoundSystem::FinalizeSoundDataLoadRequest(OpenAlSoundData* soundData, const uint8_t* buffer, uint32_t size)
{
    ProfilerScope scope("FinalizeOpenAlSoundDataLoadRequest");
    if (!ASSERT(buffer != NULL))
    {
        FailSoundDataLoadRequest(soundData);
        return;
    }
    soundData->sound = ConstrainSoundMemory(buffer, size, soundData->mode);
    // Cleared only after ConstrainSoundMemory has returned. If every instance waiting for this
    // data was stopped meanwhile, its refCount is 0, and the loading flag is all that keeps the
    // trim from releasing it while its sound is being made.
    soundData->loading = false;
    if (soundData->sound == nullptr)
        StopRequestedSoundsOf(soundData);
}

// Leaves the data in place with neither a sound nor the loading flag. The next sweep drops the
// stopped instances and then, with no references left, the data as well.
void OpenAlSoundSystem::FailSoundDataLoadRequest(OpenAlSoundData* soundData)
{
    soundData->loading = false;
    StopRequestedSoundsOf(soundData);
}

void OpenAlSoundSystem::StopRequestedSoundsOf(const OpenAlSoundData* soundData)
{
    // The playing list need not be searched: an instance moves there only once its data has a
    // sound.
    for (OpenAlSoundInstance* instance : requestedSounds)
    {
        if (instance->soundData == soundData)
            StopSound(instance);
    }
}

void OpenAlSoundSystem::ReleaseOpenAlSoundData(OpenAlSoundData* soundData)
{
    OpenAlSoundData** i = soundDataContainer.Find(soundData);
    if (!ASSERT(i != soundDataContainer.End()))
        return;
    ASSERT(soundData->refCount == 0);
    if (soundData->sound != nullptr)
    {
        // A channel that still holds the sound (one that ended without being let go) lets go first.
        for (OpenAlChannel& channel : channels)
        {
            // OpenAL refuses to delete a buffer that is still attached to a source, so the
            // channels are stopped before the sound is released.
            if (channel.Sound() == soundData->sound)
                channel.Stop();
        }
        soundData->sound->Release();
        soundData->sound = nullptr;
    }
    // Jobs hold a pointer to the data, so they are withdrawn before its memory goes back to the
    // pool.
    loader.RemoveSoundData(soundData);
    soundDataContainer.Erase(i);
    soundData->~OpenAlSoundData();
    soundDataPool.Release(soundData);
}
