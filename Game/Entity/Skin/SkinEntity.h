// The entity of the skin kind: it owns its ISkin part and answers the ISkin accessors. It is only
// ever the proxy of its definition: it keeps no state and adds nothing to a checksum.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/Skin/ISkin.h"

class SkinEntityDef;

class SkinEntity : public Entity
{
public:
    explicit SkinEntity(SkinEntityDef* def);

    void Read(Archive&) override {}
    void Write(Archive&) override {}
    ~SkinEntity() override;
    const ::ISkin* ISkin() const override { return &skin; }
    ::ISkin* ISkin() override { return &skin; }

    void GetChecksum(int32_t& checksum) const override { checksum = 0; }

private:
    ::ISkin skin;
};
