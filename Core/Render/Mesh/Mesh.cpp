/*
 * Plays animations on one mesh instance and hands the resulting skinning matrices to shaders,
 * attachment points and skinned vertex positions. SetAnimations picks the primary and secondary
 * states, and UpdateAnimation moves their times and the weight between them. Blend computes
 * matrices into a job's state, and CollectBlendResult brings them into blendState, so points,
 * bones and positions show the last collected pose, not the latest times. The definition is
 * reached through the resource id on each use, and most methods fall back to an empty result when
 * there is none.
 */
#include "Core/Render/Mesh/Mesh.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Mesh/MeshAnimation.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Core/Render/Mesh/MeshResource.h"
#include "Core/Render/Mesh/MeshSkeletonBlend.h"
#include "Core/Render/Mesh/MeshSystem.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Utility/Output.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace
{
// The path reports name a missing file by.
const char* PathOf(const MeshAnimation& animation)
{
    return animation.GetAddress().GetPath();
}

void SetKeyFrameIndex(MeshAnimationState& state)
{
    // Follows the state's time, so a request's own keyFrameIndex is overwritten when it has an
    // animation.
    if (state.animation != nullptr)
        state.keyFrameIndex = MeshSkeletonBlend::KeyFrameNumber(state.time, state.animation->frameTimeStep);
}
}

Mesh::Mesh(const MeshResourceId& meshResourceId_, MeshResourceVertexContent vertexContent_,
           TextureQualityGroup textureQualityGroup_, int32_t meshQualityKind_)
    : meshResourceId(nameBuffer, static_cast<int32_t>(sizeof(nameBuffer)))
    , vertexContent(vertexContent_)
    , textureQualityGroup(textureQualityGroup_)
    , meshQualityKind(meshQualityKind_)
{
    // The id was built over nameBuffer in the initialiser list; assigning it now brings in the
    // name without leaving that buffer.
    meshResourceId = meshResourceId_;
    // Blend finds the mesh definition through this pointer, also from a job copied from this
    // state. It stays right because a Mesh cannot be copied.
    blendState.owner = this;
}

Mesh::~Mesh()
{
    // A job reaches back to its owner, so the mesh has to outlive it. CollectBlendResult, or
    // SetBlenderRenderState with null, clears the pointer beforehand.
    ASSERT_AS(blenderRenderState == nullptr, "blenderRenderState == NULL");
}

MeshResource* Mesh::GetMeshResource() const
{
    return meshResourceId.GetMeshResource(vertexContent, textureQualityGroup, meshQualityKind, true);
}

const MeshDef* Mesh::Def() const
{
    MeshResource* resource = GetMeshResource();
    // ASSERT_AS also yields its condition, so a missing resource is reported and then handled as
    // null. HasPoint and GetPath ask for the resource directly and do not assert.
    if (!ASSERT_AS(resource != nullptr, "GetMeshResource() != NULL"))
        return nullptr;
    return resource->GetDef();
}

bool Mesh::HasBones() const
{
    const MeshDef* def = Def();
    return def != nullptr && !def->bones.IsEmpty();
}

const char* Mesh::GetPath() const
{
    MeshResource* resource = GetMeshResource();
    return resource != nullptr ? resource->GetPath() : "???";
}

int32_t Mesh::SkinnedBoneCount() const
{
    const MeshDef* def = Def();
    // Bones beyond kMeshMaxBones have no matrix in the blend state, so loops over boneTransforms
    // must use this count and not the definition's.
    return def != nullptr ? std::min(def->bones.Count(), kMeshMaxBones) : 0;
}

void Mesh::SetAnimations(const MeshAnimationState& primaryRequest, const MeshAnimationState& secondaryRequest,
                         bool snap, bool swapWithSecondary)
{
    MeshAnimationState& primary = blendState.primary;
    MeshAnimationState& secondary = blendState.secondary;
    float& weight = blendState.blend;
    if (primaryRequest.animation != nullptr && secondaryRequest.animation != nullptr)
    {
        ValidateAnimationBones(primaryRequest.animation);
        ValidateAnimationBones(secondaryRequest.animation);
        // The weight carries over only when the new secondary is what played as primary.
        weight = secondaryRequest.animation == primary.animation ? 1.0f - weight : 1.0f;
        // The weight is worked out before this line because it compares with the old primary. If
        // that played at 0.7 and becomes the secondary, the weight turns to 0.3 and it keeps its
        // share of 0.7.
        primary = primaryRequest;
        secondary = secondaryRequest;
    }
    else if (primaryRequest.animation != nullptr)
    {
        ValidateAnimationBones(primaryRequest.animation);
        const MeshAnimation* oldPrimary = primary.animation;
        if (swapWithSecondary && primaryRequest.animation == secondary.animation)
        {
            // Both animations keep their share while changing places: 0.75 for the primary becomes
            // 0.25 for the one that takes over. The swapped states keep their own times, and the
            // request's time is not used.
            weight = 1.0f - weight;
            std::swap(primary, secondary);
        }
        else
        {
            // The old primary fades out from where it stood when it dominated the pose.
            if (weight > 0.5f)
            {
                // At a weight of 0.8 the old primary becomes the secondary and the new one starts
                // at 0.2. At 0.3 the old primary is dropped instead, the secondary stays at 0.7
                // and the new primary takes over the 0.3.
                secondary = primary;
                weight = 1.0f - weight;
            }
            primary = primaryRequest;
        }
        // Uses the pointer saved before the replacement, as primary already holds the new
        // animation here. With nothing played before there is no pose to fade from.
        if (snap || oldPrimary == nullptr)
            weight = 1.0f;
    }
    SetKeyFrameIndex(primary);
    SetKeyFrameIndex(secondary);
}

void Mesh::SetOverlayAnimation(const MeshAnimationState& state, int32_t keyFrameIndex)
{
    if (state.animation == nullptr)
        return;
    ValidateAnimationBones(state.animation);
    blendState.overlay = state;
    // The frame is the caller's and is not derived from the state's time, so it is set after the
    // copy, which would overwrite it.
    blendState.overlay.keyFrameIndex = keyFrameIndex;
}

void Mesh::UpdateAnimation(float seconds, float targetBlend, float blendTime, bool clearSecondaryWhenDone)
{
    float& weight = blendState.blend;
    if (blendTime > 0.0f)
    {
        const float difference = targetBlend - weight;
        // The step never exceeds what is left, so the weight cannot swing past the target. From
        // 0.2 towards 1 with seconds 0.1 and blendTime 0.5 the step is 0.2, giving 0.4.
        const float step = std::min(std::fabs(difference), seconds / blendTime);
        weight += difference < 0.0f ? -step : (difference > 0.0f ? step : 0.0f);
    }
    else
    {
        // No time to blend over: the weight is there at once (and 0 / 0 is never computed).
        weight = targetBlend;
    }
    weight = std::clamp(weight, 0.0f, 1.0f);
    if (clearSecondaryWhenDone && weight >= 1.0f)
    {
        // Cleared before the times advance, so a secondary that has faded out is not moved any
        // more.
        blendState.secondary.animation = nullptr;
        blendState.secondary.source = nullptr;
    }
    if (blendState.primary.animation != nullptr)
        AdvanceTime(blendState.primary, seconds);
    if (blendState.secondary.animation != nullptr)
        AdvanceTime(blendState.secondary, seconds);
}

void Mesh::ResetPose(MeshBlendState& state) const
{
    // Works on the state passed in, which may be a job and not this mesh's own. Matrices past the
    // skinned bones are left as they are.
    const int32_t boneCount = SkinnedBoneCount();
    for (int32_t bone = 0; bone < boneCount; ++bone)
        state.boneTransforms[bone].SetIdentity();
}

bool Mesh::IsAnimationFinished(float seconds) const
{
    const MeshAnimationState& primary = blendState.primary;
    if (primary.animation == nullptr)
        return true;
    const float length = static_cast<float>(primary.animation->keyFrames.Count()) * primary.animation->frameTimeStep;
    // With 20 key frames of 0.05 the length is 1; at time 0.975 a step of 0.05 passes it and the
    // answer is true, while 0.02 does not.
    return !primary.loop && length < primary.time + seconds;
}

void Mesh::ValidateAnimationBones(const MeshAnimation* animation) const
{
    const MeshDef* def = Def();
    if (animation == nullptr || def == nullptr)
        return;
    if (animation->boneNames.Count() != def->bones.Count())
    {
        REPORT_ERROR("Mismatched bones:\n\nMesh %s\nhas %d bones\nand animation %s has %d bones", GetPath(),
                     def->bones.Count(), PathOf(*animation), animation->boneNames.Count());
        // The comparison by name below indexes both lists with the mesh's bone count, so it may
        // only run when the counts agree.
        return;
    }
    for (int32_t bone = 0; bone < def->bones.Count(); ++bone)
    {
        const char* animationBone = animation->boneNames[bone];
        const char* meshBone = def->bones[bone].name;
        if (std::strcmp(animationBone, meshBone) != 0)
            REPORT_ERROR("Mismatched bones:\n\nBone %s in %s\nBone %s in %s", animationBone, PathOf(*animation),
                         meshBone, GetPath());
    }
}

void Mesh::SetSharedShaderParams(ShaderTechnique pass, Shader* shader) const
{
    if (!ASSERT_AS(shader != nullptr, "shader != NULL"))
        return;
    // The shadow passes draw depth only.
    if (pass == ShaderTechnique::RenderShadowBlock || pass == ShaderTechnique::RenderShadowReceive)
        return;
    if (const MeshDef* def = Def())
        shader->SetFloat(ShaderParam::SpecularExponent, def->userData.specularExponent);
}

void Mesh::SetUnSharedShaderParams(const MeshBlendState& renderState, Shader* shader) const
{
    ProfilerScope scope("SetUnSharedShaderParams");
    if (!ASSERT_AS(shader != nullptr, "shader != NULL"))
        return;
    // A mesh without bones under an unskinned shader also passes, with a count of 0; only a
    // skinned shader without bones to feed it is refused.
    if (HasBones() || !shader->IsSkinnedShader())
    {
        shader->SetMatrixArray(ShaderParam::BoneTransforms, &renderState.boneTransforms[0], SkinnedBoneCount());
        return;
    }
    REPORT_ERROR("Mesh will not be visible as the shader expects bones that do not exist: %s", GetPath());
}

void Mesh::Render(const MeshBlendState& renderState, Shader* shader) const
{
    ProfilerScope scope("Mesh::Render");
    MeshResource* resource = GetMeshResource();
    if (shader == nullptr || resource == nullptr)
    {
        ASSERT_AS(shader != nullptr, "shader != NULL");
        ASSERT_AS(resource != nullptr, "GetMeshResource() != NULL");
        return;
    }
    SetSharedShaderParams(ShaderTechnique::Render, shader);
    SetUnSharedShaderParams(renderState, shader);
    // The parameters have to be committed after they are set and before the draw that uses them.
    shader->CommitParamChanges();
    resource->Render(ShaderTechnique::Render, shader);
}

void Mesh::RenderSubMesh(const MeshBlendState& renderState, Shader* shader, int32_t index) const
{
    MeshResource* resource = GetMeshResource();
    if (shader == nullptr || resource == nullptr)
    {
        ASSERT_AS(shader != nullptr, "shader != NULL");
        ASSERT_AS(resource != nullptr, "GetMeshResource() != NULL");
        return;
    }
    // The shared parameters are not set here, so a caller that needs the specular exponent calls
    // SetSharedShaderParams first.
    SetUnSharedShaderParams(renderState, shader);
    shader->CommitParamChanges();
    ProfilerScope scope("meshResource->RenderSubMesh");
    resource->RenderSubMesh(index);
}

void Mesh::CollectBlendResult()
{
    if (!ASSERT_AS(blenderRenderState != nullptr, "blenderRenderState != NULL"))
        return;
    const int32_t boneCount = SkinnedBoneCount();
    // Only the matrices are copied back: times and weight in blendState may have moved on since
    // the job was made, and copying them would turn the animation back. The job itself is not
    // freed here.
    for (int32_t bone = 0; bone < boneCount; ++bone)
        blendState.boneTransforms[bone] = blenderRenderState->boneTransforms[bone];
    blenderRenderState = nullptr;
}

void Mesh::AdvanceTime(MeshAnimationState& state, float seconds)
{
    if (state.animation == nullptr)
        return;
    const MeshAnimation& animation = *state.animation;
    float newTime = state.time + seconds;
    ASSERT_AS(newTime >= 0.0f, "newTime >= 0.f");
    const float length = static_cast<float>(animation.keyFrames.Count()) * animation.frameTimeStep;
    // An animation without play time has nowhere to go.
    if (length > 0.0f && newTime - length >= 0.0f)
    {
        // With length 1, a looping time of 2.3 loses two whole rounds and becomes 0.3, so a long
        // step needs no repeated wrapping. Reaching the length exactly wraps to 0.
        if (state.loop)
            newTime -= length * std::trunc(newTime / length);
        else
            newTime = length - animation.frameTimeStep * 0.5f;
    }
    state.time = newTime;
    state.keyFrameIndex = MeshSkeletonBlend::KeyFrameNumber(state.time, animation.frameTimeStep);
}

void Mesh::Blend(const MeshBlendOptions& options, MeshBlendState& state)
{
    if (!ASSERT_AS(state.owner != nullptr, "owner != NULL"))
        return;
    if (const MeshDef* def = state.owner->Def())
        MeshSkeletonBlend::Blend(options, *def, state);
}

bool Mesh::HasPoint(MeshPointId pointId) const
{
    MeshResource* resource = GetMeshResource();
    return resource != nullptr && resource->GetPointIndex(pointId) != -1;
}

bool Mesh::GetPointBasis(MeshPointId pointId, Basis& basis) const
{
    MeshResource* resource = GetMeshResource();
    // A missing resource and a missing point both give -1 and end in the same report.
    const int32_t index = resource != nullptr ? resource->GetPointIndex(pointId) : -1;
    if (index == -1)
    {
        REPORT_ERROR("MeshPoint:%s does not exist on Mesh:%s.", ToString(pointId), GetPath());
        return false;
    }
    basis = GetPointBasisByIndex(index);
    return true;
}

Basis Mesh::GetPointBasisByIndex(int32_t pointIndex) const
{
    const MeshDef* def = Def();
    if (def == nullptr)
        return Basis();
    if (!ASSERT_AS(pointIndex >= 0 && pointIndex < def->points.Count(),
                   "pointIndex >= 0 && pointIndex < Def()->points.Count()"))
        return Basis();
    const MeshPoint& point = def->points[pointIndex];
    // A point without a bone does not follow the skinning; its basis is already in mesh space.
    if (point.boneIndex == kMeshNoBone)
        return point.basis;
    if (!ASSERT_AS(point.boneIndex < kMeshMaxBones, "boneIndex < MaxBones"))
        return point.basis;
    return Basis(point.basis.ToMatrix44() * blendState.boneTransforms[point.boneIndex]);
}

Basis Mesh::GetBoneBasis(int32_t boneIndex) const
{
    const MeshDef* def = Def();
    if (def == nullptr || !ASSERT(boneIndex >= 0))
        return Basis();
    if (!ASSERT_AS(boneIndex < SkinnedBoneCount(), "boneIndex < boneCount"))
        return Basis();
    // Skinning matrices are relative to the base pose, so the base pose goes in first; under
    // identity matrices the result is the base pose itself.
    return Basis(def->bones[boneIndex].basePose * blendState.boneTransforms[boneIndex]);
}

const DynamicVector<Vector3>& Mesh::ComputeSkinnedPositions() const
{
    static const DynamicVector<Vector3> kNoPositions;
    const MeshDef* def = Def();
    if (!ASSERT_AS(g_meshSystem != nullptr, "g_meshSystem != NULL") || def == nullptr)
        return kNoPositions;
    DynamicVector<Vector3>& positions = g_meshSystem->GetSharedTransformedVertices();
    const int32_t vertexCount = def->thinVertices.Count();
    if (positions.MaxCount() < vertexCount)
    {
        // Growing happens before the list is filled, so the loop below pushes without exceeding
        // its capacity. The list keeps the larger size for later calls.
        positions.SetMaxCount(vertexCount, false);
        OUTPUT_PRINT("*** Warning: Mesh Vertex Count exceeds SharedTransformedVertices. Mesh: %s NewMaxCount = %d",
                     meshResourceId.GetName(), vertexCount);
    }
    positions.Clear();
    for (const MeshThinVertex& vertex : def->thinVertices)
    {
        Vector3 skinned;
        // A weight that carries nothing ends the vertex's weights.
        for (const MeshBoneWeight& weight : vertex.boneWeights)
        {
            if (!(weight.weight > 0.0f))
                break;
            if (!ASSERT_AS(weight.boneIndex < kMeshMaxBones, "boneIndex < MaxBones"))
                break;
            Vector3 moved;
            Matrix44::TransformPoint(&moved, blendState.boneTransforms[weight.boneIndex], vertex.p);
            // Each bone moves the original position, and the results are summed by weight: 0.75
            // and 0.25 place the vertex a quarter of the way from the first bone's result to the
            // second's.
            skinned += moved * weight.weight;
        }
        // One position is pushed for each thin vertex, whatever its weights, so indices match the
        // definition's.
        positions.PushBack(skinned);
    }
    return positions;
}
