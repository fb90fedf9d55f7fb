// The try-hero match a hero can be tried in: the world, and the heroes at its side and against it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Game/Entity/EntityDefId.h"

#include <cstdint>

class UnitHeroTryHeroDef : public Archivable
{
public:
    static constexpr int32_t kTextCapacity = 256;

    // "worldName", "hasAlly", "friendlyHeroDefId" only with an ally, then "enemyHeroDefId".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Each named hero must be a unit with the static trait Hero; defName leads the reports.
    void Validate(const char* defName) const;

    // The id of the world's try-hero game mode, with or without an ally; empty without a world
    // name or when the world or that mode is missing.
    const char* GetWorldModeName() const;

    FixedString<kTextCapacity> worldName;
    bool hasAlly = false;
    EntityDefId friendlyHeroDefId;
    EntityDefId enemyHeroDefId;

private:
    template <typename Io>
    void Visit(Io& io);
};
