// Points the running buff's compare unit at an actor's unit, or clears it for the actor Null.
#pragma once

#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class Entity;

class ChangeBuffCompareUnitAtomic : public WorldActionAtomic
{
public:
    // "actor".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;

    WorldActionActor actor = WorldActionActor::Invalid;

protected:
    // An actor other than Null that names no unit changes nothing.
    void ChangeCompareUnit(const WorldActionParams& params, Entity* buff) const;

private:
    template <typename Io>
    void Visit(Io& io);
};
