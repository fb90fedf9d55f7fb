// The entity of the mission kind: it owns its IMission part and answers the IMission accessors.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/Mission/IMission.h"

class MissionEntityDef;

class MissionEntity : public Entity
{
public:
    explicit MissionEntity(MissionEntityDef* def);
    ~MissionEntity() override;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;
    // The behaviour goes with the entity; one without a behaviour is reported.
    void OnReleased() override;
    const ::IMission* IMission() const override { return &mission; }
    ::IMission* IMission() override { return &mission; }

private:
    ::IMission mission;

    template <typename Io>
    void Visit(Io& io);
};
