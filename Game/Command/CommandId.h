// The kinds of player command. The number travels before every command body ("commandId") in
// match packets, recordings and saved command lists.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/EnumNames.h"

#define COMMAND_ID_VALUES(VALUE)                 \
    VALUE(IncreaseAbilityLevel)                  \
    VALUE(PurchaseItem)                          \
    VALUE(SellItem)                              \
    VALUE(UndoLastShopTransaction)               \
    VALUE(ChangeItemSlotButton)                  \
    VALUE(Ping)                                  \
    VALUE(ExecuteDebugAction)                    \
    VALUE(PickUp)                                \
    VALUE(HeroHoldPosition)                      \
    VALUE(HeroMoveToPosition)                    \
    VALUE(HeroMoveToTarget)                      \
    VALUE(HeroAttackPosition)                    \
    VALUE(HeroAttackTarget)                      \
    VALUE(HeroUseAbility)                        \
    VALUE(HeroSmartCastAbility)                  \
    VALUE(HeroStop)                              \
    VALUE(DropQuestItems)                        \
    VALUE(ChangeAutoAttackEnabled)               \
    VALUE(SurrenderVote)                         \
    VALUE(TogglePlayerHeroDisconnectedAiEnabled) \
    VALUE(TryHeroModeChange)                     \
    VALUE(ValidateChecksum)
DEFINE_LISTED_ENUM(CommandId, kCommandIdCount, COMMAND_ID_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// The packing of "commandId": -1 to the last kind.
inline constexpr IntFormat g_commandIdFormat{IntFormatType::Range, -1, kCommandIdCount - 1, -1};

// Kinds that only the host issues. A copy from a client is refused on reception: a client's
// checksum check would make every other client report a mismatch that is not there.
constexpr bool IsHostOnlyCommand(CommandId id)
{
    return id == CommandId::ValidateChecksum;
}
