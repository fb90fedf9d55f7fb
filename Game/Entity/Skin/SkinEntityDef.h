// The definition of a skin: the common part and the skin part under "iSkinDef".
#pragma once

#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Skin/ISkinDef.h"

class SkinEntityDef : public EntityDef
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Validate(const EntityDef* requestingDef) override;

    ISkinDef iSkinDef;

private:
    template <typename Io>
    void Visit(Io& io);
};
