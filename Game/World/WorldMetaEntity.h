// One placed entity of a map: a fixed unit (tower, keep, shop, spawner, prop with effects ...) that
// a new game creates when the game mode is on its whitelist. Its position is on the ground, in the
// grid of its anchor point when it names one.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/EffectId.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Sound/SoundId.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/EntityDefId.h"

#include <cstdint>

class World;

class WorldMetaEntity : public Archivable
{
public:
    static constexpr int32_t kTextCapacity = 256;
    using Text = FixedString<kTextCapacity>;

    // The keys in their order, from "uid" to "whiteListedGameModeId".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The ground position plus yOffset, taken into the anchor point's grid when the anchor exists;
    // a named anchor the world lacks is reported and leaves the position unanchored.
    Vector3 GetWorldPosition(const World& world) const;
    // The rotation, turned by the anchor point's rotation when the anchor exists.
    Matrix33 GetWorldRotation(const World& world) const;
    // Whether the entity exists in the game mode: an empty whitelist admits every mode, another
    // only the modes it names exactly.
    bool IsInGameMode(const char* gameModeId) const;

    int32_t uid = 0;
    EntityDefId entityDefId;
    EffectId effectId;
    SoundId soundId;
    bool canPlayIfNotDetected = false;
    // Used instead of the definition's when above 0.
    float boundingRadiusOverride = -1.0f;
    int32_t teamIndex = -1;
    int32_t laneIndex = -1;
    // On the ground: x and z.
    Vector2 position;
    Matrix33 rotation;
    float yOffset = 0.0f;
    bool visibleDuringDay = true;
    bool visibleDuringNight = true;
    Text pointGroupName;
    Text anchorPointName;
    Text skinGroupName;
    float unitSpawnerSkinGroupNameUsePercentage = 0.0f;
    Text scriptLabel;
    Text questLabel;
    DynamicVector<Text> whiteListedGameModeId;

private:
    template <typename Io>
    void Visit(Io& io);
};
