// How a client that shows its matches presents hits, heals, deaths and respawns: the units' floating
// texts, point effects and sounds of its world effects, the defence responder of the unit's skin,
// the unit's own effects (the tower's aim at it, its effects resumed after a respawn) and its voice
// lines. Only units of this client's world are its to show. The client installs it with its main
// view and restores the silent presentation when it goes.
#pragma once

#include "Game/Entity/Damage/DamagePresentation.h"

class WorldClient;
class WorldEffects;

class GameViewDamagePresentation : public DamagePresentation
{
public:
    // The client must outlive the presentation.
    explicit GameViewDamagePresentation(WorldClient& worldClient);

    // The value joins the unit's floating text of the kind.
    void AddFloatingText(Entity& unit, MainViewFloatingTextType type, float value) override;
    // The effect rides on the unit; the ids are the constants' and definitions', which outlive it.
    void StartPointEffect(Entity& unit, const EffectId& effect, const SoundId& sound, UnitMeshPointGroupId spawnPoint,
                          const Vector3* direction) override;
    // Once, where position is, when the view sees it.
    void PlaySoundAt(const SoundId& sound, const Vector3& position) override;
    DefenseResponderType DefenseResponderOf(const Entity& unit) override;
    void RefreshAttackTargetEffect(Entity& unit) override;
    void PlayDeathDialog(Entity& unit) override;
    void RestartEffects(Entity& unit) override;

private:
    // The client's world effects when the unit is of its world; null otherwise.
    WorldEffects* EffectsFor(const Entity& unit) const;
    bool IsOfClientWorld(const Entity& unit) const;

    WorldClient& worldClient;
};
