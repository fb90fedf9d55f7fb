// Stores a computed position or direction in the running buff's vector value.
#pragma once

#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionValueEnums.h"

class ChangeBuffVector3ValueAtomic : public WorldActionAtomic
{
public:
    // "newVector3Value".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;

    WorldActionVector3ValueType newVector3Value = WorldActionVector3ValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
