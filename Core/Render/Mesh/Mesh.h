// One drawable instance of a mesh resource (a unit, a prop, a sky dome, a particle's mesh): its
// animation state, the skinning matrices the mesh blender computes from it, and the shader
// parameters it sets when drawn. Made and destroyed by the mesh system. The control operations run
// on the main thread; the blender's thread only blends copies of the blend state (jobs), whose
// results CollectBlendResult copies back.
#pragma once

#include "Core/Math/Basis.h"
#include "Core/Render/Mesh/MeshBlendState.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Render/Mesh/MeshResourceId.h"
#include "Core/Render/Mesh/MeshResourceVertexContent.h"
#include "Core/Render/Shader/ShaderTechnique.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class MeshAnimation;
class MeshDef;
class MeshResource;
class Shader;
struct MeshBlendOptions;

class Mesh
{
public:
    // A copy of the id's name and cache, kept in the mesh's own buffer; the three parameters are
    // those the mesh asks for its resource with.
    Mesh(const MeshResourceId& meshResourceId, MeshResourceVertexContent vertexContent,
         TextureQualityGroup textureQualityGroup, int32_t meshQualityKind);
    // No blend job may be in flight ("blenderRenderState == NULL").
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // The resource through the id, made ready to draw when it is not yet.
    MeshResource* GetMeshResource() const;
    // The resource's definition (asserted to exist; null without a resource).
    const MeshDef* Def() const;
    bool HasBones() const;
    MeshResourceVertexContent GetMeshResourceVertexContent() const { return vertexContent; }
    // The resource's file path, "???" without a resource.
    const char* GetPath() const;

    // Starts the requested primary animation, with the requested secondary when it has one, and
    // sets the blend weight between the two; a primary request without animation changes nothing
    // but the key frames. With a secondary request the weight is kept (turned) only when the
    // secondary is the current primary. A lone primary that is the current secondary with
    // swapWithSecondary swaps the two; otherwise it replaces the primary, and the old primary fades
    // out as secondary when it carried more than half the weight. snap, or no animation before,
    // gives the new primary the whole weight.
    void SetAnimations(const MeshAnimationState& primaryRequest, const MeshAnimationState& secondaryRequest, bool snap,
                       bool swapWithSecondary);
    // Holds the state's animation at keyFrameIndex on top of the others; a state without animation
    // leaves the overlay as it is.
    void SetOverlayAnimation(const MeshAnimationState& state, int32_t keyFrameIndex);
    // Moves the blend weight towards targetBlend at 1 per blendTime seconds (a blend time of 0 or
    // below reaches it at once), clears the secondary once the weight reached 1 when asked, and
    // advances the primary and secondary by seconds; the overlay stays.
    void UpdateAnimation(float seconds, float targetBlend, float blendTime, bool clearSecondaryWhenDone);
    // Every bone's skinning matrix back to the identity.
    void ResetPose(MeshBlendState& blendState) const;
    // True without a primary, or when a primary that does not loop ends within seconds.
    bool IsAnimationFinished(float seconds) const;
    // Reports an animation whose bones are not the mesh's (by count, else by name); it is played
    // all the same.
    void ValidateAnimationBones(const MeshAnimation* animation) const;

    // The specular exponent, except for the shadow passes.
    void SetSharedShaderParams(ShaderTechnique pass, Shader* shader) const;
    // The skinning matrices of renderState; a mesh without bones drawn with a skinned shader is
    // reported and sets none.
    void SetUnSharedShaderParams(const MeshBlendState& renderState, Shader* shader) const;
    // Draws every sub-mesh with renderState's skinning (the callers pass the mesh's own state).
    void Render(const MeshBlendState& renderState, Shader* shader) const;
    void RenderSubMesh(const MeshBlendState& renderState, Shader* shader, int32_t index) const;

    // The finished job's skinning matrices into the mesh; the job is forgotten.
    void CollectBlendResult();
    MeshBlendState* GetBlenderRenderState() const { return blenderRenderState; }
    void SetBlenderRenderState(MeshBlendState* job) { blenderRenderState = job; }

    // Advances a state that has an animation: a looping one wraps at the end, another stops half a
    // frame before it.
    static void AdvanceTime(MeshAnimationState& state, float seconds);
    // The blend computation over a job, on the blender's thread: the definition is reached through
    // the job's owner, whose resource the main thread resolved when it added the job.
    static void Blend(const MeshBlendOptions& options, MeshBlendState& blendState);

    // Attachment points and bones, in mesh space under the current skinning matrices.
    bool HasPoint(MeshPointId pointId) const;
    // False, reported, when the mesh lacks the point; basis is then left as it is.
    bool GetPointBasis(MeshPointId pointId, Basis& basis) const;
    Basis GetPointBasisByIndex(int32_t pointIndex) const;
    Basis GetBoneBasis(int32_t boneIndex) const;
    // The thin vertices skinned by the current matrices, in the mesh system's shared list (valid
    // until the next call for any mesh).
    const DynamicVector<Vector3>& ComputeSkinnedPositions() const;

    MeshBlendState& GetBlendState() { return blendState; }
    const MeshBlendState& GetBlendState() const { return blendState; }
    const MeshResourceId& GetMeshResourceId() const { return meshResourceId; }

    // The triangle the debug view marks; -1 for none.
    int32_t debugTriangleIndex = -1;

private:
    // The definition's bone count, at most the bones the skinning matrices hold.
    int32_t SkinnedBoneCount() const;

    char nameBuffer[MeshResourceId::kMaxStringLength + 1] = {};
    MeshResourceId meshResourceId;
    MeshResourceVertexContent vertexContent;
    TextureQualityGroup textureQualityGroup;
    int32_t meshQualityKind;
    MeshBlendState blendState;
    MeshBlendState* blenderRenderState = nullptr;
};
