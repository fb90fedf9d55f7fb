// The mouse cursor images of the game, one for each thing the pointer can mean: plain, over a unit
// of the player's own, of an enemy or of someone else (each also when it cannot be targeted), panning,
// attacking, moving, using an ability, capturing, picking up, shopping and pinging. Archived by name.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

// Not a listed enumeration: there is no Invalid, as every state of the cursor action shows one of
// these images.
enum class CursorIconType : int32_t
{
    Default = 0,
    DefaultTargetHeroOnly,
    DefaultTargetNonHeroOnly,
    OverOwned,
    OverHostile,
    OverHostileCannotTarget,
    OverOther,
    OverOtherCannotTarget,
    Pan,
    Attack,
    AttackCannotTarget,
    Move,
    UseAbility,
    CaptureTarget,
    PickUp,
    Shop,
    DefaultPing,
    RetreatPing,
};

constexpr int32_t kCursorIconTypeCount = 18;

const EnumNames& GetEnumNames(CursorIconType);
