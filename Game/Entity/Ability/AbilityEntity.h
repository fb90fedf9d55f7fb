// The entity of the ability kind. Until abilities are used in a match it serves as its
// definition's proxy only: it stands for the kind (two abilities are of one kind when their
// definitions share the proxy) and gives world actions the definition's tables; it holds no state.
#pragma once

#include "Game/Entity/Ability/AbilityEntityDef.h"
#include "Game/Entity/Entity.h"

class AbilityEntity : public Entity
{
public:
    explicit AbilityEntity(AbilityEntityDef* def)
        : Entity(def)
    {
    }

    void Read(Archive&) override {}
    void Write(Archive&) override {}
    void GetChecksum(int32_t& checksum) const override { checksum = 0; }
};
