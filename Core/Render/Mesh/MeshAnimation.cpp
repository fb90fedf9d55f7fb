/*
 * Reads, checks and writes a skeletal animation as a frame step, a loop flag, bone names and key
 * frames. Load opens the file and runs Read, which goes through Visit; data that fails there is
 * cleared, so an empty key frame list is the sign of failure.
 */
#include "Core/Render/Mesh/MeshAnimation.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Mesh/MeshFileArchive.h"
#include "Core/Utility/Output.h"

MeshAnimation::MeshAnimation(const char* name_, const DataAddress& address_)
    : name(name_)
    , address(address_)
{
}

MeshAnimation::~MeshAnimation()
{
    ASSERT_AS(refCount == 0, "RefCount() == 0");
}

void MeshAnimation::RemoveRef()
{
    // Only the count changes; reaching 0 deletes nothing here, but the destructor requires it.
    if (ASSERT(refCount > 0))
        --refCount;
}

DEFINE_READ_WRITE_THROUGH_VISIT(MeshAnimation)

// A read that fails or gives an animation that cannot be played leaves none.
template <typename Io>
void MeshAnimation::Visit(Io& io)
{
    if (io.IsReading())
        Clear();
    io.Float("frameTimeStep", frameTimeStep);
    io.Bool("shouldLoop", shouldLoop);
    io.DynamicList("boneNameCount", "boneName", boneNames);
    io.DynamicList("keyFramesCount", "keyFrame", keyFrames);
    if (!io.IsReading())
        return;
    // Checked before the contents, so that a broken read is not reported a second time as an
    // inconsistent animation.
    if (io.archive.HasFailed())
    {
        Clear();
        return;
    }
    if (!IsConsistent(io.archive))
    {
        io.archive.MarkFailed();
        Clear();
    }
}

bool MeshAnimation::IsConsistent(Archive& archive) const
{
    if (keyFrames.IsEmpty())
    {
        archive.ReportError("the animation has no key frames");
        return false;
    }
    // The frame step divides the play time into key frames.
    if (!(frameTimeStep > 0.0f))
    {
        archive.ReportErrorFormat("frameTimeStep %g is not above 0", double(frameTimeStep));
        return false;
    }
    for (int32_t i = 0; i < keyFrames.Count(); ++i)
    {
        // Equal counts let one bone index serve the names and every key frame.
        if (keyFrames[i].boneMatrices.Count() != boneNames.Count())
        {
            archive.ReportErrorFormat("key frame %d has %d bones for the %d bone names", i,
                                      keyFrames[i].boneMatrices.Count(), boneNames.Count());
            return false;
        }
    }
    return true;
}

bool MeshAnimation::Load()
{
    // Cleared before opening, so a file that cannot be opened does not leave the previous
    // animation in place.
    Clear();
    Archive* archive = OpenMeshFileArchive(address);
    if (archive == nullptr)
        return false;
    Read(*archive);
    CloseMeshFileArchive(archive, address, true);
    // A read that was refused left no key frames; an accepted one has at least one.
    return !keyFrames.IsEmpty();
}

void MeshAnimation::Clear()
{
    // Not a playable step: IsConsistent refuses it unless a read replaces it.
    frameTimeStep = -1.0f;
    shouldLoop = false;
    boneNames.SetMaxCount(0, false);
    keyFrames.SetMaxCount(0, false);
}
