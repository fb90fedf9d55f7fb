// The record of a mission defending the base; the mission takes everything it needs from the match.
#pragma once

#include "Core/Archive/Archive.h"

class DefendBaseMissionDef : public Archivable
{
public:
    void Read(Archive&) override {}
    void Write(Archive&) override {}
};
