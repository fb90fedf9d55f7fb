// The record of a mission holding a lane; the mission takes everything it needs from the match.
#pragma once

#include "Core/Archive/Archive.h"

class LaneMissionDef : public Archivable
{
public:
    void Read(Archive&) override {}
    void Write(Archive&) override {}
};
