// The owner of every skeletal animation: one singleton, g_meshAnimationSystem, created with the core
// systems. It shares ".meshAnimation" files of the data folder "MeshAnimation" by file name and keeps
// the rest key frame (every bone at the identity) for its users. Its generation is -1 until the mesh
// systems are set up, so animation references resolve to nothing before then. Main thread only.
#pragma once

#include "Core/Render/Mesh/MeshKeyFrame.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class MeshAnimation;

class MeshAnimationSystem
{
public:
    MeshAnimationSystem();
    // Torn down by now (reported otherwise).
    ~MeshAnimationSystem();
    MeshAnimationSystem(const MeshAnimationSystem&) = delete;
    MeshAnimationSystem& operator=(const MeshAnimationSystem&) = delete;

    // The animation of the file name (folder and extension dropped), shared without regard to
    // case, else loaded. Null for an empty name, and for a name without a file (nothing is made;
    // the data system reports the missing file naming context). No reference is counted.
    MeshAnimation* FindOrLoad(const char* name, const char* context);
    // Destroys every animation (none may still be referenced) and moves the generation on, so no
    // reference keeps one.
    void Teardown();
    // Called when the mesh systems are set up.
    void AdvanceGeneration() { ++generation; }

    int32_t GetGeneration() const { return generation; }
    int32_t Count() const { return animations.Count(); }
    MeshAnimation* Get(int32_t i) const { return animations[i]; }
    // kMeshMaxBones identity transforms and rotations.
    const MeshKeyFrame& GetRestKeyFrame() const { return restKeyFrame; }

private:
    DynamicVector<MeshAnimation*> animations;
    int32_t generation = -1;
    MeshKeyFrame restKeyFrame;
};

extern MeshAnimationSystem* g_meshAnimationSystem;
