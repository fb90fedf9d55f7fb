// One hero of the "hero" section's list: its definition and whether it is held back before its
// release (then it can neither be picked nor is its definition required).
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/EntityDefId.h"

class HeroEntry : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EntityDefId id;
    bool isPreRelease = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
