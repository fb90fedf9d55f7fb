// A sound chosen by the ground under the unit that a unit animation plays when playback passes
// keyFrame: effectAliasName names an entry of the skin's ground-type alias table.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"

#include <cstdint>

class UnitAnimationGroundEffectKeyframe : public Archivable
{
public:
    static constexpr int32_t kAliasNameCapacity = 256;

    // "keyFrame", "effectAliasName", "spawnPoint".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t keyFrame = 0;
    char effectAliasName[kAliasNameCapacity] = {};
    UnitMeshPointGroupId spawnPoint = UnitMeshPointGroupId::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
