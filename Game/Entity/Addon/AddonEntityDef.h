// The definition of add-ons: the add-on part under "iAddonDef".
#pragma once

#include "Game/Entity/Addon/IAddonDef.h"
#include "Game/Entity/EntityDef.h"

class AddonEntityDef : public EntityDef
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Validate(const EntityDef* requestingDef) override;

    IAddonDef iAddonDef;

private:
    template <typename Io>
    void Visit(Io& io);
};
