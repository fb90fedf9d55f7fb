// The shading value a mesh file carries beside its geometry.
#pragma once

#include "Core/Archive/Archive.h"

struct MeshUserData : public Archivable
{
    // "specularExponent".
    void Read(Archive& archive) override { archive.ReadFloat("specularExponent", specularExponent); }
    void Write(Archive& archive) override { archive.WriteFloat("specularExponent", specularExponent); }

    float specularExponent = 8.0f;
};
