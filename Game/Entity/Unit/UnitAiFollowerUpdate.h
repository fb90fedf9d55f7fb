// The hero followers' turn of a unit AI update. A hero minion (its hero is the one of its pet
// link's player) joins the hero's target when either of them can already reach it or it is close,
// keeps its own target only while it stays near the hero, and otherwise follows the hero; while
// the hero stands in grass it walks onto the hero's own place. A familiar (its hero is the one of
// its familiar link's player) casts what it can and otherwise follows its hero.
#pragma once

class Entity;
class IUnit;
class UnitAi;

class UnitAiFollowerUpdate
{
public:
    explicit UnitAiFollowerUpdate(UnitAi& ai);
    UnitAiFollowerUpdate(const UnitAiFollowerUpdate&) = delete;
    UnitAiFollowerUpdate& operator=(const UnitAiFollowerUpdate&) = delete;

    // By the AI kind: hero minions and familiars; any other kind is left alone.
    void Update();

private:
    void UpdateHeroMinion();
    void UpdateHeroFamiliar();
    // The minion or its hero reaches target with their attacks, or the minion stands within 5 of it.
    bool IsWorthAttacking(const IUnit& hero, const IUnit& target) const;
    // The move that keeps the minion at its hero's side, by whether the hero stands in grass.
    void StayWithHero(Entity* hero);
    // The current order follows hero.
    bool IsFollowing(const Entity* hero) const;

    UnitAi& ai;
};
