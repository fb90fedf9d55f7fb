// The entity of the item kind: it owns its IItem part and answers the IItem accessors.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"

class ItemEntityDef;

class ItemEntity : public Entity
{
public:
    explicit ItemEntity(ItemEntityDef* def);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    ~ItemEntity() override;
    const ::IItem* IItem() const override { return &item; }
    ::IItem* IItem() override { return &item; }

    void GetChecksum(int32_t& checksum) const override;

private:
    ::IItem item;

    template <typename Io>
    void Visit(Io& io);
};
