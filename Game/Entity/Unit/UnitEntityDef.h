// The definition of units: the common part and the unit part under "iUnitDef".
#pragma once

#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnitDef.h"

class UnitEntityDef : public EntityDef
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void OnLoaded() override;
    void Validate(const EntityDef* requestingDef) override;

    IUnitDef iUnitDef;

private:
    template <typename Io>
    void Visit(Io& io);
};
