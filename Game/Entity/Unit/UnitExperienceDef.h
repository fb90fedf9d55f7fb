// The experience part of a unit definition ("experience").
#pragma once

#include "Core/Archive/Archive.h"

class UnitExperienceDef : public Archivable
{
public:
    void Read(Archive& archive) override { archive.ReadBool("canAddExperiencePoints", canAddExperiencePoints); }
    void Write(Archive& archive) override { archive.WriteBool("canAddExperiencePoints", canAddExperiencePoints); }

    // Units of this definition gain experience and levels.
    bool canAddExperiencePoints = false;
};
