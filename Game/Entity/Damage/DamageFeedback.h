// The presentation side of hits and heals on a client world: damage numbers over the units the
// active player cares about, the damage responses of the unit's responder, its skin's defence
// sound and its side's under-attack alert. It runs only in a world with a client view, draws only
// from the program's global random stream and changes nothing that is archived, so host and
// clients keep equal states whatever it shows.
#pragma once

#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/Render/MainViewFloatingTextEnums.h"

class Entity;

class DamageFeedback
{
public:
    // For every damage that is not self-inflicted, after it landed.
    static void ShowDamageFeedback(Entity& damagedUnit, Entity* dealer, DamageType damageType, float damageDealt,
                                   bool isCritical);
    // A floating text over the unit on a client world; nothing on the host's.
    static void ShowText(Entity& unit, MainViewFloatingTextType type, float value);

private:
    static void ShowDamageNumber(Entity& damagedUnit, const Entity* dealer, DamageType damageType, float damageDealt,
                                 bool isCritical);
    static void ShowDamageResponses(Entity& damagedUnit, const Entity* dealer, float damageDealt, bool isCritical);
    static void PlayDefenseSound(Entity& damagedUnit, float damageDealt);
    static void RaiseUnderAttackAlert(Entity& damagedUnit);
};
