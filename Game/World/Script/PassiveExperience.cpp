/*
 * Pays each player's hero the rate times dt once the start time is reached. No tally is kept
 * between updates, so the total depends on Update being called once per step.
 */
#include "Game/World/Script/PassiveExperience.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Script/PassiveExperienceDef.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

PassiveExperience::PassiveExperience(const WorldScript& script, const PassiveExperienceDef& def)
    : script(script)
    , def(def)
{
}

void PassiveExperience::Update(float dt) const
{
    World* world = script.GetWorld();
    if (!ASSERT(world != NULL))
        return;
    if (def.passiveExperienceStartTime > world->GetTimeSeconds())
        return;
    const float amount = def.passiveExperienceRate * dt;
    // Written as a negation so that NaN stops here too, along with zero and negative amounts.
    if (!(amount > 0.0f))
        return;
    const EntityList& players = world->Entities().Players();
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
    {
        Entity* hero = (*i)->IPlayer()->avatar.Hero();
        // A player may have no hero, so null is tested before the experience is reached.
        if (hero == nullptr || !hero->IUnit()->experience.CanAddExperiencePoints())
            continue;
        hero->IUnit()->experience.AddExperiencePoints(amount, false, true);
    }
}
