// The capture-source part of a unit definition ("captureSource"): units that capture objectives.
#pragma once

#include "Core/Archive/Archive.h"

class UnitCaptureSourceDef : public Archivable
{
public:
    void Read(Archive& archive) override { archive.ReadBool("isCaptureSource", isCaptureSource); }
    void Write(Archive& archive) override { archive.WriteBool("isCaptureSource", isCaptureSource); }

    bool isCaptureSource = false;
};
