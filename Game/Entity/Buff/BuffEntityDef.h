// The definition of a buff kind: the common part and the buff part under "iBuffDef". Buff kinds
// are the only definitions with a resource of their own, the override shader's texture.
#pragma once

#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/EntityDef.h"

class BuffEntityDef : public EntityDef
{
public:
    void Read(Archive& archive) override { archive.ReadObject("iBuffDef", iBuffDef); }
    void Write(Archive& archive) override { archive.WriteObject("iBuffDef", iBuffDef); }
    void Validate(const EntityDef*) override { iBuffDef.Validate(*this); }
    void LoadResources() override { iBuffDef.overrideShader.LoadTexture(); }
    void ReleaseResources() override { iBuffDef.overrideShader.ReleaseTexture(); }

    IBuffDef iBuffDef;
};
