// The definition of an item kind: the common part and the item part under "iItemDef". Its checks
// run once every definition is loaded, since they follow the recipe to other item definitions.
#pragma once

#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItemDef.h"

class ItemEntityDef : public EntityDef
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void OnLoaded() override;
    void Validate(const EntityDef* requestingDef) override;

    IItemDef iItemDef;

private:
    template <typename Io>
    void Visit(Io& io);
};
