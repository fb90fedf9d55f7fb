// How fast heroes gain experience by the passing of time alone, and from when.
#pragma once

#include "Core/Archive/Archive.h"

class PassiveExperienceDef : public Archivable
{
public:
    // "passiveExperienceRate", "passiveExperienceStartTime".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Experience points per second for every hero.
    float passiveExperienceRate = 0.0f;
    // Seconds of game time; the start itself counts as started.
    float passiveExperienceStartTime = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
