// The definition of missions: the common part and the mission part under "iMissionDef".
#pragma once

#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Mission/IMissionDef.h"

class MissionEntityDef : public EntityDef
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Validate(const EntityDef* requestingDef) override;

    IMissionDef iMissionDef;

private:
    template <typename Io>
    void Visit(Io& io);
};
