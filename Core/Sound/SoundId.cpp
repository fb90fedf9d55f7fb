/*
 * Holds a sound's name and resolves it to a definition on demand. Read and SetName reset the
 * cached generation, so the next GetSoundDef sees a difference from the sound system's and looks
 * the name up again. PlaySound2d goes through the same lookup.
 */
#include "Core/Sound/SoundId.h"

#include "Core/Sound/PlaySoundParams.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Type/StringHash.h"
#include "Core/Utility/Output.h"

SoundId::SoundId(const char* name)
{
    SetName(name);
}

void SoundId::Read(const char* label, Archive& archive)
{
    archive.ReadString(label, name);
    // The cached definition belongs to the old name, also while no sound system can look up the new one.
    cachedGeneration = kNoGeneration;
    cachedSoundDef = nullptr;
}

void SoundId::Write(const char* label, Archive& archive)
{
    archive.WriteString(label, name);
}

void SoundId::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeStringHash(name));
}

void SoundId::SetName(const char* newName)
{
    name.Clear();
    name.Append(newName != nullptr ? newName : "");
    cachedGeneration = kNoGeneration;
    cachedSoundDef = nullptr;
}

const char* SoundId::ToString(char* out)
{
    StringCopy(out, kTextCapacity, name);
    return out;
}

void SoundId::FromString(const char* text)
{
    SetName(text);
}

// Callers should ask again rather than keep the pointer, because a reload rebuilds the
// definitions.
SoundDef* SoundId::GetSoundDef() const
{
    if (g_soundSystem != nullptr && cachedGeneration != g_soundSystem->GetGeneration())
    {
        cachedSoundDef = nullptr;
        // Stored even when the lookup finds nothing, so an unknown name is searched for and
        // reported once per generation, not at every call.
        cachedGeneration = g_soundSystem->GetGeneration();
        if (!name.IsEmpty())
            cachedSoundDef = g_soundSystem->FindSound(name, "");
    }
    return cachedSoundDef;
}

SoundInstance* SoundId::PlaySound2d()
{
    if (!ASSERT(g_soundSystem != nullptr))
        return nullptr;
    PlaySoundParams params;
    params.def = GetSoundDef();
    return g_soundSystem->PlaySound2d(params);
}
