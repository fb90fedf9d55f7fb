// The optional scale of the radius and arc kinds by how far an entity is over the radius.
// Definition data, archived inline: "shouldLerpOverRadius", with it "minRadiusLerpValue" and
// "maxRadiusLerpValue".
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Action/WorldActionValueType.h"

class Entity;
class WorldActionParams;

class RadiusLerp : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // 1 without the lerp.
    float Scale(const WorldActionParams& params, Entity* primary, Entity* secondary, float distance,
                float radius) const;

    bool shouldLerpOverRadius = false;
    WorldActionValueType minRadiusLerpValue = WorldActionValueType::Invalid;
    WorldActionValueType maxRadiusLerpValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
