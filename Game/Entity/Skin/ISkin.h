// The skin kind's part. A skin has no state of its own: only the proxy entity of its definition
// is ever used, to reach the definition.
#pragma once

class Entity;
class ISkinDef;

class ISkin
{
public:
    ISkin(Entity* thisEntity, ISkinDef* def)
        : thisEntity(thisEntity)
        , def(def)
    {
    }
    ISkin(const ISkin&) = delete;
    ISkin& operator=(const ISkin&) = delete;

    Entity* ThisEntity() const { return thisEntity; }
    const ISkinDef* Def() const { return def; }
    // The tables the unit definitions build at load are filled through it.
    ISkinDef* Def() { return def; }

private:
    Entity* thisEntity;
    ISkinDef* def;
};
