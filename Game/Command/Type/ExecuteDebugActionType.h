// The actions of the debug command.
#pragma once

#include "Core/Type/EnumNames.h"

// Lists the debug actions once, and the macro below builds the enum, its count and its names from
// that list. The command archives its action as a number, so inserting or reordering entries
// changes what existing numbers mean.
#define EXECUTE_DEBUG_ACTION_TYPE_VALUES(VALUE) \
    VALUE(Teleport)                             \
    VALUE(DoDamage)                             \
    VALUE(RemoveBuffs)                          \
    VALUE(TeleportUp)                           \
    VALUE(IncreaseLevel)                        \
    VALUE(SetAbilityResource)                   \
    VALUE(QuickStart)                           \
    VALUE(AddAssets)                            \
    VALUE(SwitchHero)                           \
    VALUE(SwitchSkin)                           \
    VALUE(TogglePlayerAi)                       \
    VALUE(SpawnUnits)                           \
    VALUE(StartQuest)                           \
    VALUE(InsertNextQuest)                      \
    VALUE(FinishActiveQuest)                    \
    VALUE(ForceDayNightTransition)              \
    VALUE(SyncDebugWorldState)
// Invalid, the starting value of the command's action, is not in the list and comes from this
// definition.
DEFINE_LISTED_ENUM(ExecuteDebugActionType, kExecuteDebugActionTypeCount, EXECUTE_DEBUG_ACTION_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
