/*
 * Turns a command id into the factory of that kind and passes creation, copying and destruction on
 * to it. The compile-time kind list fills defs in the constructor, so an id serves directly as an
 * array index. Setup has to follow before the first command is made, because the pool's slot size
 * is worked out from the finished factories. Copying and destruction read the id from the command
 * itself, so the caller need not name the kind.
 */
#include "Game/Command/CommandDefSystem.h"

#include "Core/Utility/KindList.h"
#include "Game/Command/Type/ChangeAutoAttackEnabledCommand.h"
#include "Game/Command/Type/ChangeItemSlotButtonCommand.h"
#include "Game/Command/Type/DropQuestItemsCommand.h"
#include "Game/Command/Type/ExecuteDebugActionCommand.h"
#include "Game/Command/Type/ExecuteTryHeroModeActionCommand.h"
#include "Game/Command/Type/HeroAttackPositionCommand.h"
#include "Game/Command/Type/HeroAttackTargetCommand.h"
#include "Game/Command/Type/HeroHoldPositionCommand.h"
#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/HeroMoveToTargetCommand.h"
#include "Game/Command/Type/HeroSmartCastAbilityCommand.h"
#include "Game/Command/Type/HeroStopCommand.h"
#include "Game/Command/Type/HeroUseAbilityCommand.h"
#include "Game/Command/Type/IncreaseAbilityLevelCommand.h"
#include "Game/Command/Type/PickUpCommand.h"
#include "Game/Command/Type/PingCommand.h"
#include "Game/Command/Type/PurchaseItemCommand.h"
#include "Game/Command/Type/SellItemCommand.h"
#include "Game/Command/Type/SurrenderVoteCommand.h"
#include "Game/Command/Type/TogglePlayerHeroDisconnectedAiEnabledCommand.h"
#include "Game/Command/Type/UndoLastShopTransactionCommand.h"
#include "Game/Command/Type/ValidateChecksumCommand.h"

CommandDefSystem* g_commandDefSystem = nullptr;

namespace
{
// Index i of the definitions holds the factory of the kind whose id is i: every id has one.
using AllCommandKinds =
    KindList<Kind<CommandId::IncreaseAbilityLevel, IncreaseAbilityLevelCommand>,
             Kind<CommandId::PurchaseItem, PurchaseItemCommand>, Kind<CommandId::SellItem, SellItemCommand>,
             Kind<CommandId::UndoLastShopTransaction, UndoLastShopTransactionCommand>,
             Kind<CommandId::ChangeItemSlotButton, ChangeItemSlotButtonCommand>, Kind<CommandId::Ping, PingCommand>,
             Kind<CommandId::ExecuteDebugAction, ExecuteDebugActionCommand>, Kind<CommandId::PickUp, PickUpCommand>,
             Kind<CommandId::HeroHoldPosition, HeroHoldPositionCommand>,
             Kind<CommandId::HeroMoveToPosition, HeroMoveToPositionCommand>,
             Kind<CommandId::HeroMoveToTarget, HeroMoveToTargetCommand>,
             Kind<CommandId::HeroAttackPosition, HeroAttackPositionCommand>,
             Kind<CommandId::HeroAttackTarget, HeroAttackTargetCommand>,
             Kind<CommandId::HeroUseAbility, HeroUseAbilityCommand>,
             Kind<CommandId::HeroSmartCastAbility, HeroSmartCastAbilityCommand>,
             Kind<CommandId::HeroStop, HeroStopCommand>, Kind<CommandId::DropQuestItems, DropQuestItemsCommand>,
             Kind<CommandId::ChangeAutoAttackEnabled, ChangeAutoAttackEnabledCommand>,
             Kind<CommandId::SurrenderVote, SurrenderVoteCommand>,
             Kind<CommandId::TogglePlayerHeroDisconnectedAiEnabled, TogglePlayerHeroDisconnectedAiEnabledCommand>,
             Kind<CommandId::TryHeroModeChange, ExecuteTryHeroModeActionCommand>,
             Kind<CommandId::ValidateChecksum, ValidateChecksumCommand>>;
// Together with the order check below, this lets GetDef index by id without searching: a new id
// without an entry, or an entry out of place, stops the build instead of leaving a null factory.
static_assert(AllCommandKinds::kCount == kCommandIdCount, "every command kind has one factory");
static_assert(AllCommandKinds::AreInValueOrder(), "the kinds are listed in the order of their ids");

void CreateDefs(FixedArray<SafePtr<CommandDef>, kCommandIdCount>& defs, Pool& pool)
{
    // The Entry pointer only carries the type into the lambda; its value is not used.
    AllCommandKinds::ForEachEntry([&defs, &pool]<typename Entry>(Entry*) {
        using Command = typename Entry::Type;
        // CloneCommand compares a command's id with T::kCommandId, so a class listed under another
        // id would have its copies refused at run time.
        static_assert(Command::kCommandId == Entry::kKind, "a command is listed under its own id");
        defs[static_cast<int32_t>(Entry::kKind)].Set(new CommandDefOf<Command>(pool));
    });
}
} // namespace

CommandDefSystem::CommandDefSystem()
    : pool("CommandDefSystem", true)
{
    // The factories keep a reference to the pool, which is declared before defs and therefore
    // already constructed here.
    CreateDefs(defs, pool);
}

CommandDefSystem::~CommandDefSystem()
{
    // An explicit Teardown may have run already; the flag keeps the pool from being torn down
    // twice.
    if (!isTornDown)
        Teardown();
}

void CommandDefSystem::Setup()
{
    // The maximum over the kinds: sizes of 24, 40 and 32 bytes would give slots of 40, so any kind
    // fits any slot.
    uint32_t largestSize = 0;
    for (int32_t i = 0; i < kCommandIdCount; ++i)
    {
        if (defs[i].Get() != nullptr && defs[i]->GetCommandSize() > largestSize)
            largestSize = defs[i]->GetCommandSize();
    }
    pool.Setup(largestSize, kPoolCapacity);
}

void CommandDefSystem::Teardown()
{
    // Commands must be destroyed before this point, as DestroyCommand needs a factory to reach the
    // pool.
    for (int32_t i = 0; i < kCommandIdCount; ++i)
        defs[i].Delete();
    pool.Teardown();
    isTornDown = true;
}

CommandDef* CommandDefSystem::GetDef(CommandId id)
{
    const int32_t i = static_cast<int32_t>(id);
    // With 22 kinds, ids 0 to 21 pass; -1 or 22 is reported before it can index the array.
    if (!ASSERT_AS(defs.IsIndexValid(i), "IsIndexValid(i)"))
        return nullptr;
    return defs[i].Get();
}

Command* CommandDefSystem::CreateCommand(CommandId id)
{
    CommandDef* def = GetDef(id);
    return def != nullptr ? def->CreateCommand() : nullptr;
}

Command* CommandDefSystem::CloneCommand(const Command& source)
{
    CommandDef* def = GetDef(source.GetCommandId());
    return def != nullptr ? def->CloneCommand(source) : nullptr;
}

void CommandDefSystem::DestroyCommand(Command* command)
{
    if (!ASSERT(command != NULL))
        return;
    // The id has to be read while the command is still alive, since the factory's call ends its
    // life.
    CommandDef* def = GetDef(command->GetCommandId());
    if (def != nullptr)
        def->DestroyCommand(command);
}

CommandDefSystem* CreateCommandDefSystem()
{
    // The caller receives ownership; g_commandDefSystem is not assigned here.
    auto* system = new CommandDefSystem();
    system->Setup();
    return system;
}
