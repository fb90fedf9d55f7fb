// How a client world shows hits, heals and deaths: the floating texts over a unit, point effects
// and sounds, the unit's attack-target effect and its death voice line. A client that shows its
// match installs its view's presentation (GameViewDamagePresentation); without one, as on the
// host, this silent one shows nothing. Only presentation reaches here: nothing a call does may
// change the simulation. Tests put a recording one in its place.
#pragma once

#include "Game/Entity/Unit/UnitMeshPointGroupId.h"
#include "Game/Render/MainViewFloatingTextEnums.h"
#include "Game/Render/Unit/UnitPresentationEnums.h"

class EffectId;
class Entity;
class SoundId;
struct Vector3;

class DamagePresentation
{
public:
    virtual ~DamagePresentation() = default;

    // Adds value to the unit's floating-text entry of the kind.
    virtual void AddFloatingText(Entity& unit, MainViewFloatingTextType type, float value);
    // A point effect with its sound at the unit's attach point (the unit's position for Invalid),
    // facing along direction when given.
    virtual void StartPointEffect(Entity& unit, const EffectId& effect, const SoundId& sound,
                                  UnitMeshPointGroupId spawnPoint, const Vector3* direction);
    virtual void PlaySoundAt(const SoundId& sound, const Vector3& position);
    // The defence responder of the unit's current skin; Invalid without one.
    virtual DefenseResponderType DefenseResponderOf(const Entity& unit);
    virtual void RefreshAttackTargetEffect(Entity& unit);
    // The active player's hero plays its death voice line.
    virtual void PlayDeathDialog(Entity& unit);
    // The unit's effects and add-ons start again after a respawn.
    virtual void RestartEffects(Entity& unit);
};

// The program's instance; null brings the silent one back.
DamagePresentation& GetDamagePresentation();
void SetDamagePresentation(DamagePresentation* presentation);
