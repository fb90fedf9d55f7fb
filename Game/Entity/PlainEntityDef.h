// The definition of the kinds without definition data of their own (orders and teams): only the
// common part, and nothing under a kind key.
#pragma once

#include "Game/Entity/EntityDef.h"

class PlainEntityDef : public EntityDef
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
};
