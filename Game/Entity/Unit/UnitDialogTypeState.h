// What a unit's voice lines of one kind remember between requests: the definition in effect, when
// a line last started, the line sets to choose from and the line now playing.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/UnitDialogLineSet.h"

#include <cfloat>

class SoundInstance;
class UnitDialog;
class UnitDialogTypeDef;

class UnitDialogTypeState
{
public:
    // Told when the playing line's sound ends; null before set-up.
    UnitDialog* listener = nullptr;
    UnitDialogTypeDef* typeDef = nullptr;
    // Real-time seconds.
    float lastPlayTime = -FLT_MAX;
    UnitDialogLineSet normalState;
    SoundInstance* activeSoundInstance = nullptr;
    // One per special case, in order.
    DynamicVector<UnitDialogLineSet> specialCaseStates;
};
