// The wave-member part of a unit definition ("waveMember"): how the unit behaves in a wave.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Unit/UnitEnums.h"

class UnitWaveMemberDef : public Archivable
{
public:
    // "waveMemberBehavior", by name.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    UnitWaveMemberBehavior waveMemberBehavior = UnitWaveMemberBehavior::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
