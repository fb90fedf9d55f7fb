/*
 * Turns a script type into a newly allocated script object, with the base WorldScript serving both
 * None and whatever has no class.
 */
#include "Game/World/Script/CreateWorldScript.h"

#include "Core/Utility/Output.h"
#include "Game/World/Script/DuelWorldScript.h"
#include "Game/World/Script/LastHitChallengeWorldScript.h"
#include "Game/World/Script/SkirmishWorldScript.h"
#include "Game/World/Script/TryHeroWorldScript.h"
#include "Game/World/Script/WorldScript.h"

WorldScript* CreateWorldScript(WorldScriptType type)
{
    switch (type)
    {
    case WorldScriptType::None:
        return new WorldScript();
    case WorldScriptType::Skirmish:
        return new SkirmishWorldScript();
    case WorldScriptType::Duel:
        return new DuelWorldScript();
    case WorldScriptType::TryHero:
        return new TryHeroWorldScript();
    case WorldScriptType::LastHitChallenge:
        return new LastHitChallengeWorldScript();
    // Without a default label, compilers can warn about a type not listed here. Invalid, or a
    // number outside the enum, reaches the assert and still yields an object.
    case WorldScriptType::Invalid:
        break;
    }
    ASSERT(false);
    return new WorldScript();
}
