// The entity of the buff kind: it owns its IBuff part, answers the IBuff accessors and hands the
// entity operations to the part. A definition's proxy buff is one too; it stands for the kind
// (two buffs are of one kind when their definitions share the proxy).
#pragma once

#include "Game/Entity/Buff/BuffEntityDef.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"

class BuffEntity : public Entity
{
public:
    explicit BuffEntity(BuffEntityDef* def);

    void Read(Archive& archive) override { buff.Read(archive); }
    void Write(Archive& archive) override { buff.Write(archive); }
    void RestoreNonArchivableState() override { buff.RestoreNonArchivableState(); }
    const ::IBuff* IBuff() const override { return &buff; }
    ::IBuff* IBuff() override { return &buff; }

    void GetChecksum(int32_t& checksum) const override { buff.GetChecksum(checksum); }

private:
    ::IBuff buff;
};
