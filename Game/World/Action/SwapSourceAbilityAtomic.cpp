/*
 * Brings the source ability's swap flag to the value in the definition, and resets the cooldown
 * progress and notifies the ability only if that changes the flag.
 */
#include "Game/World/Action/SwapSourceAbilityAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SwapSourceAbilityAtomic)

template <typename Io>
void SwapSourceAbilityAtomic::Visit(Io& io)
{
    io.Bool("isSwappedToSecondaryAbility", isSwappedToSecondaryAbility);
}

WorldActionResult SwapSourceAbilityAtomic::Execute(const WorldActionParams& params)
{
    IAbility* ability = params.sourceAbility != nullptr ? params.sourceAbility->IAbility() : nullptr;
    if (!ASSERT_AS(ability != NULL, "params.sourceAbility != NULL"))
        return WorldActionResult();
    // Reported only: the swap still happens, and the bar falls back to the ability itself.
    if (isSwappedToSecondaryAbility)
        ASSERT_AS(ability->SecondaryAbility() != NULL, "secondaryAbility != NULL");
    // Asking for the state the ability is already in ends here, so running the action twice does
    // not reset the cooldown a second time.
    if (ability->isSwappedToChild == isSwappedToSecondaryAbility)
        return WorldActionResult();
    ability->isSwappedToChild = isSwappedToSecondaryAbility;
    if (!isSwappedToSecondaryAbility)
        ability->useState.cooldownProgress.progress = 0.0f;
    // Called after the flag and the cooldown are updated, so whatever reacts to it finds the new
    // state.
    ability->NotifySwapChanged();
    return WorldActionResult();
}
