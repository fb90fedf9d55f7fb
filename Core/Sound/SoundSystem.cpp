/*
 * Loads the sound definitions, finds them by name and turns the settings into volumes and on/off
 * answers. Setup reads the sets listed in the manifest before it sets up the device, and Teardown
 * stops the sounds and the device before it frees the sets. Setup, reload and teardown each move
 * the generation on, which makes every SoundId look its definition up again.
 */
#include "Core/Sound/SoundSystem.h"

#include "Core/Data/DataManifest.h"
#include "Core/Data/DataSystem.h"
#include "Core/File/FileSystem.h"
#include "Core/Sound/SoundDef.h"
#include "Core/Sound/SoundDefSet.h"
#include "Core/Sound/SoundSettings.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

SoundSystem* g_soundSystem = nullptr;

namespace
{
constexpr const char* kSoundFolder = "Sound";
constexpr const char* kManifestName = "_SoundManifest";
constexpr const char* kManifestExtension = ".soundManifest";
constexpr const char* kSetExtension = ".sound";

// Tests nothing itself: the caller must have checked g_soundSettings and must pass a category that
// has a setting. The same holds for GetToggle.
float GetVolume(SoundVolumeCategory category)
{
    return g_soundSettings->GetVolumeSetting(category)->GetValue();
}

bool GetToggle(SoundVolumeCategory category)
{
    return g_soundSettings->GetToggleSetting(category)->GetValue();
}
} // namespace

SoundSystem::~SoundSystem()
{
    // The sets are held by raw pointer and not freed here, so Teardown has to run first.
    ASSERT(soundDefSets.Count() == 0);
}

void SoundSystem::FormatResourceReport(FixedString<256>& out) const
{
    out.Clear();
}

void SoundSystem::Setup()
{
    OUTPUT_PRINT("Setup:SoundSystem");
    ASSERT(soundDefSets.Count() == 0);

    if (!ASSERT(g_dataSystem != nullptr))
        return;
    DataManifest manifest;
    manifest.Load(kSoundFolder, kManifestExtension, kManifestName, "SoundSystem::Setup");
    for (const DataManifest::Item& item : manifest.GetItems())
    {
        const DataAddress address =
            g_dataSystem->GetAddress(kSoundFolder, kSetExtension, item, "SoundSystem::Setup", true);
        if (!address.IsValid())
            continue;
        SoundDefSet* set = new SoundDefSet();
        set->address = address;
        // The set is kept even when its file cannot be opened. It then holds no definitions, and
        // ReloadSoundDefSet can still fill it later.
        ReadSoundDefSet(*set);
        soundDefSets.PushBack(set);
    }
    // An id asked before this point may have cached null for its name; the new generation makes it
    // look again.
    generation += 1;
    SetupDevice();
}

void SoundSystem::Teardown()
{
    // Sounds and device go first, while the definitions the sounds were started from still exist.
    StopAllSounds();
    TeardownDevice();
    for (SoundDefSet* set : soundDefSets)
    {
        set->soundDefs.SetCount(0);
        delete set;
    }
    // Cached SoundDef pointers now refer to freed sets, and the new generation keeps SoundId from
    // returning them.
    generation += 1;
    soundDefSets.Clear();
}

void SoundSystem::ReloadSoundDefSet(SoundDefSet* set)
{
    if (!ASSERT(set != nullptr))
        return;
    // Stops every sound, not just those of this set, before the definitions are dropped.
    StopAllSounds();
    set->soundDefs.SetCount(0);
    ReadSoundDefSet(*set);
    // Raised even when the read failed, since the old definitions are gone either way.
    generation += 1;
}

bool SoundSystem::ReadSoundDefSet(SoundDefSet& set)
{
    if (!ASSERT(g_dataSystem != nullptr))
        return false;
    Stream* stream = g_dataSystem->OpenStreamToReadInternal(set.address);
    Archive* archive = g_dataSystem->OpenArchiveToRead(stream, false, 0, true);
    if (archive == nullptr)
        return false;
    set.Read(*archive);
    g_dataSystem->CloseArchive(archive);
    return true;
}

SoundDef* SoundSystem::FindSound(const char* name, const char* context)
{
    // The first match in load order wins, so a later definition with the same name is not reached.
    for (SoundDefSet* set : soundDefSets)
    {
        for (int32_t i = 0; i < set->soundDefs.Count(); ++i)
        {
            SoundDef& def = set->soundDefs[i];
            if (AreStringsEqual(def.id, name))
                return &def;
        }
    }
    // With the master toggle off, a missing sound gives null without a report.
    if (g_soundSettings != nullptr && g_soundSettings->masterVolumeToggle.GetValue())
        REPORT_ERROR("Failed to find Sound: %s\n\nError Context:\n%s", name, context);
    return nullptr;
}

// Compares bare file names, so folder and extension do not matter: "Sound/Forest.sound" and
// "Forest" find the same set. Of two sets with equal file names, the first loaded is returned.
SoundDefSet* SoundSystem::FindSoundDefSet(const char* path)
{
    FilePath wanted;
    g_fileSystem->GetFileNameNoPathNoExtension(wanted, path);
    for (SoundDefSet* set : soundDefSets)
    {
        if (set->address.provider != DataProvider::FileSystem && set->address.provider != DataProvider::Packages)
            continue;
        FilePath setName;
        g_fileSystem->GetFileNameNoPathNoExtension(setName, set->address.path);
        if (AreStringsEqual(setName, wanted))
            return set;
    }
    return nullptr;
}

// Multiplies the volumes that apply to the type and ignores the toggles, which IsTypeEnabled
// answers. With game at 0.8 and master at 0.5, an effect at 0.7 gets 0.7 * 0.8 * 0.5 = 0.28, while
// music at 0.35 skips the game volume and gets 0.175.
float SoundSystem::GetVolumeScalar(SoundType type)
{
    if (!ASSERT(g_soundSettings != nullptr))
        return 0.0f;
    const float masterVolume = GetVolume(SoundVolumeCategory::Master);
    float scalar = 0.0f;
    switch (type)
    {
    case SoundType::Ambient:
    case SoundType::Effect:
    case SoundType::VoiceSolo:
    case SoundType::VoiceGroup:
    case SoundType::Chronicler:
    case SoundType::UserInterface:
        scalar = GetVolume(GetSoundVolumeCategory(type)) * GetVolume(SoundVolumeCategory::Game) * masterVolume;
        break;
    case SoundType::Music:
        scalar = GetVolume(SoundVolumeCategory::Music) * masterVolume;
        break;
    case SoundType::VoiceChat:
        scalar = GetVolume(SoundVolumeCategory::VoiceChat) * masterVolume;
        break;
    default:
        ASSERT(false);
        // The negative factor makes the range check below fail, which turns the result into 0.
        scalar = -1.0f * GetVolume(SoundVolumeCategory::Game) * masterVolume;
        break;
    }
    if (!ASSERT(scalar >= 0.f && scalar <= 1.f))
    {
        // A volume the device can take: silence for no type, full for settings above 1.
        scalar = scalar < 0.0f ? 0.0f : 1.0f;
    }
    return scalar;
}

bool SoundSystem::IsTypeEnabled(SoundType type)
{
    if (!ASSERT(g_soundSettings != nullptr))
        return false;
    if (!GetToggle(SoundVolumeCategory::Master))
        return false;
    // The game toggle silences only the types IsGameSoundType accepts; the others depend on the
    // master toggle and their own.
    if (IsGameSoundType(type) && !GetToggle(SoundVolumeCategory::Game))
        return false;
    const SoundVolumeCategory category = GetSoundVolumeCategory(type);
    // Has to come before GetToggle, which would dereference the null that GetToggleSetting gives
    // for this category.
    if (category == SoundVolumeCategory::Invalid)
        return false;
    return GetToggle(category);
}

bool SoundSystem::IsCategoryEnabled(SoundVolumeCategory category)
{
    if (!ASSERT(g_soundSettings != nullptr))
        return false;
    if (!GetToggle(SoundVolumeCategory::Master))
        return false;
    // Music, VoiceChat and Master reach the default case, so turning the game toggle off leaves
    // them enabled.
    switch (category)
    {
    case SoundVolumeCategory::Ambient:
    case SoundVolumeCategory::Effects:
    case SoundVolumeCategory::Voice:
    case SoundVolumeCategory::Chronicler:
    case SoundVolumeCategory::Interface:
    case SoundVolumeCategory::Game:
        if (!GetToggle(SoundVolumeCategory::Game))
            return false;
        break;
    default:
        break;
    }
    Setting<bool>* toggle = g_soundSettings->GetToggleSetting(category);
    // A category without a toggle counts as disabled, after the assertion in GetToggleSetting.
    return toggle != nullptr && toggle->GetValue();
}
