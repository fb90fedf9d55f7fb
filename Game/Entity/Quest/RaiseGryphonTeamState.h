// A side's progress in the raise gryphon quest: the food it has delivered and its gryphon.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class Entity;

class RaiseGryphonTeamState : public Archivable, public Checksummable
{
public:
    // "totalFoodCollected", "dropOffGryphon".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The food plus the gryphon's id (0 for none).
    void GetChecksum(int32_t& checksum) const override;

    int32_t totalFoodCollected = 0;
    Entity* dropOffGryphon = nullptr;

private:
    template <typename Io>
    void Visit(Io& io);
};
