// Why a player asks to leave a running match; -1 when no reason is given.
#pragma once

#include "Core/Type/EnumNames.h"

#define QUIT_GAME_REASON_VALUES(VALUE) VALUE(JoiningAnotherMatchedGame)
DEFINE_LISTED_ENUM(QuitGameReason, kQuitGameReasonCount, QUIT_GAME_REASON_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
