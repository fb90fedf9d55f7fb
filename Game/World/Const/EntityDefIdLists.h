// The definitions a constant names in two lists: those of every build, and those a development
// build adds. Only the first is resolved; the second is carried as it was read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/EntityDefIdList.h"

class EntityDefIdLists : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EntityDefIdList normalEntities;
    EntityDefIdList devBuildAddedEntities;

private:
    template <typename Io>
    void Visit(Io& io);
};
