// The program's sound interface: it loads the sound definitions (the sets that
// "_SoundManifest.soundManifest" lists in the "Sound" folder), finds sounds by
// name, and offers through its implementation playing sounds in 2D or 3D,
// stopping them by instance, type or category, the per-frame update with the
// listener, volume changes, statistics and voice-chat players.
//
// Play contract: a null instance means the sound was refused (sound off for its
// type, limits, out of range, no data). A new instance is only requested; it
// plays from the update in which its data is ready and is released in the first
// update after it stopped playing or was stopped. A caller that keeps an
// instance past the current frame sets its callback to learn of the release, or
// keeps only instances it stops itself.
//
// Main thread only.
#pragma once

#include "Core/Sound/SoundType.h"
#include "Core/Sound/SoundVolumeCategory.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class SoundDef;
class SoundDefSet;
class SoundInstance;
class VoiceChatPlayer;
struct Matrix33;
struct PlaySoundParams;
struct Vector3;
template <int N>
class FixedString;

class SoundSystem
{
public:
    SoundSystem() = default;
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // Stops every sound, frees the set's definitions and reads its file again.
    virtual void ReloadSoundDefSet(SoundDefSet* set);
    virtual ~SoundSystem();

    // Starts the sound device; sounds play only once it started.
    virtual void SetupDevice() = 0;
    // Stops the device; every voice-chat player must have been destroyed.
    virtual void TeardownDevice() = 0;
    // Once per frame with the camera: listenerRotation's second row is the up
    // direction, its third row the forward direction (game coordinates).
    virtual void Update(const Vector3& listenerPosition, const Matrix33& listenerRotation) = 0;
    // Asserts "params.def == NULL || !params.def->is3d".
    virtual SoundInstance* PlaySound2d(const PlaySoundParams& params) = 0;
    // Asserts "params.def == NULL || params.def->is3d".
    virtual SoundInstance* PlaySound3d(const PlaySoundParams& params) = 0;
    // Stops the instance at once; it is released at the next update.
    virtual void StopSound(SoundInstance* sound) = 0;
    virtual void StopAllSounds() = 0;
    virtual void StopSoundsOfType(SoundType type) = 0;
    // Master stops all, Game the game sound types, any other category its types.
    virtual void StopSoundsOfCategory(SoundVolumeCategory category) = 0;
    virtual void StopAllButMusic() = 0;
    // False for null.
    virtual bool IsPlaying(SoundInstance* sound) = 0;
    // Called by the options pages after a volume setting of the category changed.
    virtual void OnVolumeChanged(SoundVolumeCategory category) = 0;
    // Bytes of the sound device's memory in use and their peak.
    virtual void GetMemoryStats(int64_t& current, int64_t& peak) = 0;
    // The sound statistics line of the debug overlay.
    virtual void RenderDebug() = 0;
    // The same statistics as text for the debug overlay's sound panel; empty where none are kept.
    virtual void FormatResourceReport(FixedString<256>& out) const;
    // Checks that a 3D definition's bank has one channel.
    virtual void ValidateSoundFile(const char* fileName, SoundDef* def) = 0;
    virtual VoiceChatPlayer* CreateVoiceChatPlayer(int32_t sampleRate) = 0;
    virtual void DestroyVoiceChatPlayer(VoiceChatPlayer* player) = 0;

    // Logs "Setup:SoundSystem", loads the sound sets the manifest lists and starts the device.
    void Setup();
    // Stops every sound and the device and frees the definitions.
    void Teardown();

    // The first definition, over the sets in order, whose id is the name; null, with
    // an error naming the context while sound is on, when there is none.
    SoundDef* FindSound(const char* name, const char* context);
    // The set read from the file whose name without folder and extension is that of path.
    SoundDefSet* FindSoundDefSet(const char* path);

    // category volume x gameVolume x masterVolume for the game types, musicVolume x
    // masterVolume for Music, voiceChatVolume x masterVolume for VoiceChat.
    static float GetVolumeScalar(SoundType type);
    // Whether sounds of the type may play under the toggles.
    static bool IsTypeEnabled(SoundType type);
    // Whether the category is on under the toggles (the options pages).
    static bool IsCategoryEnabled(SoundVolumeCategory category);

    // Moves on whenever the loaded definitions change, so cached lookups are redone.
    uint32_t GetGeneration() const { return generation; }
    int32_t SoundDefSetCount() const { return soundDefSets.Count(); }
    SoundDefSet* GetSoundDefSet(int32_t i) const { return soundDefSets[i]; }

protected:
    // Reads the set from its stored address; false when the file did not open as an archive.
    static bool ReadSoundDefSet(SoundDefSet& set);

    DynamicVector<SoundDefSet*> soundDefSets;
    uint32_t generation = 0;
};

extern SoundSystem* g_soundSystem;
