// Gives every hero its passive experience as the script updates.
#pragma once

class PassiveExperienceDef;
class WorldScript;

class PassiveExperience
{
public:
    // Both outlive the rule: the script owns it and the definition.
    PassiveExperience(const WorldScript& script, const PassiveExperienceDef& def);
    PassiveExperience(const PassiveExperience&) = delete;
    PassiveExperience& operator=(const PassiveExperience&) = delete;

    // One script update of dt seconds. Heroes that take no more experience are left out.
    void Update(float dt) const;

private:
    const WorldScript& script;
    const PassiveExperienceDef& def;
};
