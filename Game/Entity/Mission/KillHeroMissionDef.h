// The record of a mission hunting an enemy hero; the mission takes everything it needs from the match.
#pragma once

#include "Core/Archive/Archive.h"

class KillHeroMissionDef : public Archivable
{
public:
    void Read(Archive&) override {}
    void Write(Archive&) override {}
};
