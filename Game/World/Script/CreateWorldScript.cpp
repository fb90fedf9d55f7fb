#include "Game/World/Script/CreateWorldScript.h"

#include "Core/Utility/Output.h"
#include "Game/World/Script/LastHitChallengeWorldScript.h"
#include "Game/World/Script/SkirmishWorldScript.h"
#include "Game/World/Script/WorldScript.h"

WorldScript* CreateWorldScript(WorldScriptType type)
{
    switch (type)
    {
    case WorldScriptType::None:
        return new WorldScript();
    case WorldScriptType::Skirmish:
        return new SkirmishWorldScript();
    // The other game modes' own scripts are not built into this program: their matches run on the base
    // rules.
    case WorldScriptType::LastHitChallenge:
        return new LastHitChallengeWorldScript();
    case WorldScriptType::Duel:
    case WorldScriptType::TryHero:
    case WorldScriptType::Invalid:
        break;
    }
    ASSERT(false);
    return new WorldScript();
}
