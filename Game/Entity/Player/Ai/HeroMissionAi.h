// One way of carrying out a mission objective: the hero bot runs the object that matches its
// objective's type. The objects decide afresh each pass from the objective, the bot's nearby lists
// and the world, so they keep no state but the hero they act for.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

class Entity;
class MissionObjective;
class NearbyUnits;

class HeroMissionAi : public Archivable, public Checksummable
{
public:
    explicit HeroMissionAi(Entity* owner);
    virtual ~HeroMissionAi() = default;
    HeroMissionAi(const HeroMissionAi&) = delete;
    HeroMissionAi& operator=(const HeroMissionAi&) = delete;

    // Nothing is archived: the objects carry no state of their own.
    void Read(Archive&) override {}
    void Write(Archive&) override {}
    void GetChecksum(int32_t& checksum) const override { checksum = 0; }

    // Takes the owner's hero, then carries out the objective once; nothing without a hero.
    void Run();

protected:
    virtual void Update() = 0;

    Entity* GetOwner() const { return owner; }
    Entity* GetHero() const { return hero; }
    const MissionObjective& GetObjective() const;
    const NearbyUnits& GetNearbyUnits() const;
    // The target of the hero's current order; null without one.
    Entity* GetCurrentOrderTarget() const;
    // Towards a target the hero's side does not see: unless the hero already moves to it.
    void MoveToUnseenTarget(Entity* target);

private:
    Entity* owner;
    Entity* hero = nullptr;
};
