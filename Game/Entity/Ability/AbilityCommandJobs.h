// What a player's commands ask of abilities: the level job (raise the ability's level when its
// level query allows it). The program's instance changes nothing until ability levels are in the
// program; the call is then answered by the ability's level job. Tests put a recording instance in
// its place.
#pragma once

class Entity;

class AbilityCommandJobs
{
public:
    virtual ~AbilityCommandJobs() = default;

    // The level job of the ability: when its query allows it, the level rises and the owner's
    // ability point is spent. True when the level rose.
    virtual bool IncreaseLevel(Entity& ability);
};

// The program's instance; null brings the neutral one back.
AbilityCommandJobs& GetAbilityCommandJobs();
void SetAbilityCommandJobs(AbilityCommandJobs* jobs);
