/*
 * Maps sound types to the volume categories of the settings. The membership test answers Master
 * and Game itself and compares the mapped category for the others.
 */
#include "Core/Sound/SoundVolumeCategory.h"

#include "Core/Utility/Output.h"

SoundVolumeCategory GetSoundVolumeCategory(SoundType type)
{
    switch (type)
    {
    case SoundType::Ambient:
        return SoundVolumeCategory::Ambient;
    case SoundType::Effect:
        return SoundVolumeCategory::Effects;
    case SoundType::VoiceSolo:
    case SoundType::VoiceGroup:
        return SoundVolumeCategory::Voice;
    case SoundType::Chronicler:
        return SoundVolumeCategory::Chronicler;
    case SoundType::UserInterface:
        return SoundVolumeCategory::Interface;
    case SoundType::Music:
        return SoundVolumeCategory::Music;
    case SoundType::VoiceChat:
        return SoundVolumeCategory::VoiceChat;
    default:
        ASSERT(false);
        return SoundVolumeCategory::Invalid;
    }
}

bool IsGameSoundType(SoundType type)
{
    // Holds only while the game types stay contiguous in the enum, from Ambient to UserInterface.
    return type >= SoundType::Ambient && type <= SoundType::UserInterface;
}

bool IsSoundTypeInCategory(SoundType type, SoundVolumeCategory category)
{
    // Tested before the type's range, so Master accepts even a number that is no sound type.
    if (category == SoundVolumeCategory::Master)
        return true;
    if (category == SoundVolumeCategory::Game)
        return IsGameSoundType(type);
    // Every type maps to a category; a type without one concerns no category.
    if (type < SoundType::Ambient || type > SoundType::VoiceChat)
        return false;
    // The range test above keeps such numbers from the mapping, which would assert.
    return GetSoundVolumeCategory(type) == category;
}
