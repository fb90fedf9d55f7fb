// The entity of the add-on kind: it owns its IAddon part and answers the IAddon accessors.
#pragma once

#include "Game/Entity/Addon/IAddon.h"
#include "Game/Entity/Entity.h"

class AddonEntityDef;

class AddonEntity : public Entity
{
public:
    explicit AddonEntity(AddonEntityDef* def);
    ~AddonEntity() override;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;
    void OnCreated(const CreateUnitParams* params) override;
    void OnReleased() override;
    void TeardownProxy() override;
    void RestoreNonArchivableState() override;
    const ::IAddon* IAddon() const override { return &addon; }
    ::IAddon* IAddon() override { return &addon; }

private:
    ::IAddon addon;

    template <typename Io>
    void Visit(Io& io);
};
