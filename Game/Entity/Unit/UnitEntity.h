// The entity of the unit kind: it owns its IUnit part, answers the IUnit accessors and hands
// the entity operations to the part.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

class UnitEntityDef;

class UnitEntity : public Entity
{
public:
    explicit UnitEntity(UnitEntityDef* def);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    ~UnitEntity() override;
    void OnCreated(const CreateUnitParams* params) override;
    void OnReleased() override;
    void TeardownProxy() override;
    void OnDefChanged() override;
    void RestoreNonArchivableState() override;

    void GetChecksum(int32_t& checksum) const override;

private:
    ::IUnit unit;

    template <typename Io>
    void Visit(Io& io);
};
