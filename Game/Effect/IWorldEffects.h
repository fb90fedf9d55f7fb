// What a world asks of the view that shows it: effects that world actions and units play.
// Presentation only: nothing here feeds back into the simulation. A world without a view has none
// and plays nothing.
#pragma once

class EffectSystem;
class Entity;
class PlayPointEffectParams;
class PlayProjectileEffectParams;
class UnitConstEffect;
class WorldEffectClientVisibility;

class IWorldEffects
{
public:
    // Whether this client's active player sees effects of the visibility.
    virtual bool IsVisible(const WorldEffectClientVisibility& visibility) const = 0;
    // The view drops what its client may not see.
    virtual void PlayPointEffect(const PlayPointEffectParams& params) = 0;
    virtual void PlayProjectileEffect(const PlayProjectileEffectParams& params) = 0;
    // An effect that belongs to buff and lasts until StopBuffEffects (or the buff's death) lets
    // it run out; canPlayIfNotDetected shows it on an owner the client does not detect.
    virtual void PlayBuffEffect(const Entity& buff, const PlayPointEffectParams& params, bool canPlayIfNotDetected) = 0;
    virtual void StopBuffEffects(const Entity& buff) = 0;
    // A one-shot effect of the world constants on a unit (a hero's level gained): at the mesh
    // point the record names, or on the unit itself when it names none.
    virtual void PlayUnitEffect(Entity& unit, const UnitConstEffect& effect) = 0;
    // Where the effects run; a front-end viewer hands its own to the proxies it shows.
    virtual EffectSystem* GetEffectSystem() const { return nullptr; }
    // The entity is about to leave the world: nothing shown may refer to it afterwards. Nothing
    // to do for a view that keeps no effect on entities.
    virtual void ReleaseEntity(const Entity&) {}

protected:
    ~IWorldEffects() = default;
};
