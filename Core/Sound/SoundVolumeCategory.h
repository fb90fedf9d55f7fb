// The volume categories of the sound settings: each sound type belongs to one,
// the five game categories together make Game, and Master covers everything.
// The categories have no text form.
#pragma once

#include "Core/Sound/SoundType.h"

#include <cstdint>

enum class SoundVolumeCategory : int32_t
{
    Invalid = -1,
    Ambient = 0,
    Effects,
    Voice,
    Chronicler,
    Interface,
    Music,
    Game,
    Master,
    VoiceChat,
};
constexpr int32_t kSoundVolumeCategoryCount = 9;

// The category whose toggle and volume a sound type follows; a number that is no
// sound type asserts "false" and gives Invalid.
SoundVolumeCategory GetSoundVolumeCategory(SoundType type);

// Ambient to UserInterface: the sounds that the Game category covers.
bool IsGameSoundType(SoundType type);

// Whether stopping or re-applying the volume of the category concerns a sound of the
// type: Master concerns all, Game the game sound types, any other the types it holds.
bool IsSoundTypeInCategory(SoundType type, SoundVolumeCategory category);
