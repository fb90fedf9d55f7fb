// The named reference by which data reaches a skeletal animation. The animation is looked up on
// first use and again only after the animation system's generation moved on, so steady use does no
// lookups; before the mesh systems are set up it resolves to nothing.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/DynamicString.h"

#include <cstdint>

class MeshAnimation;

class MeshAnimationId : public ArchivableField
{
public:
    MeshAnimationId() = default;
    explicit MeshAnimationId(const char* name);

    // The next use looks the animation up again.
    void SetName(const char* name);
    const char* GetName() const { return name.GetBuffer(); }
    bool IsEmpty() const { return name.IsEmpty(); }

    // The animation of the name; null for an empty name, one without a file, before the mesh
    // systems are set up and without an animation system (which owned them all).
    MeshAnimation* GetMeshAnimation() const;

    // The name as a string.
    void Read(const char* label, Archive& archive) override;
    // The name as a string, and in a meta archive the line "MeshAnimationId,<file name>".
    void Write(const char* label, Archive& archive) override;

private:
    void ForgetAnimation() const;

    DynamicString name;
    mutable int32_t cachedGeneration = -1;
    mutable MeshAnimation* cachedAnimation = nullptr;
};
