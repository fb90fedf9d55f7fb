// The groups of the named inputs, as the key-binding lists of the options screens show them.
#pragma once

#include "Core/Type/EnumNames.h"
#include "Game/Input/GameInputId.h"

#include <span>

#define GAME_INPUT_GROUP_VALUES(VALUE) \
    VALUE(Ability)                     \
    VALUE(Inventory)                   \
    VALUE(Glyphs)                      \
    VALUE(Quest)                       \
    VALUE(Movement)                    \
    VALUE(Camera)                      \
    VALUE(Communication)               \
    VALUE(Playback)                    \
    VALUE(Other)                       \
    VALUE(Debug)
DEFINE_LISTED_ENUM(GameInputGroup, kGameInputGroupCount, GAME_INPUT_GROUP_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

// The inputs of the group in the order the key-binding lists show them; a value that is no group
// asserts "false" and gives none. MouseX and MouseY belong to no group.
std::span<const GameInputId> GetInputIds(GameInputGroup group);
