// The host's answer to a client's request to join its match.
#pragma once

#include "Core/Type/EnumNames.h"

// One list feeds the enumeration below, so a result added here gets its enumerator and its name
// together and the two cannot fall out of step. Success is the one entry that is not a refusal.
#define JOIN_GAME_RESULT_VALUES(VALUE)      \
    VALUE(Success)                          \
    VALUE(FailedUnknown)                    \
    VALUE(FailedCompileFlagsDiffers)        \
    VALUE(FailedGameIdDiffers)              \
    VALUE(FailedPasswordDiffers)            \
    VALUE(FailedEntityDefChecksumDiffers)   \
    VALUE(FailedSocketAlreadyJoined)        \
    VALUE(FailedAccountIdAlreadyJoined)     \
    VALUE(FailedAccountIdNotFound)          \
    VALUE(FailedNoAvailableSlots)           \
    VALUE(FailedSlotIsNotOccupiedWithHuman) \
    VALUE(FailedSlotAlreadyOccupied)        \
    VALUE(FailedInternalServerError)        \
    VALUE(FailedGameIsOver)                 \
    VALUE(FailedSeatSecretDiffers)
// Invalid lies outside the list and has no name.
DEFINE_LISTED_ENUM(JoinGameResult, kJoinGameResultCount, JOIN_GAME_RESULT_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
