// One skeletal animation as its ".meshAnimation" file in the data folder "MeshAnimation" holds it:
// the names of the bones it drives, in the mesh's bone order, and one transform per bone and key
// frame. Animation files come from outside: one that could not be played without reading out of
// range or dividing by zero is refused whole.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Data/DataAddress.h"
#include "Core/Render/Mesh/MeshIndexField.h"
#include "Core/Render/Mesh/MeshKeyFrame.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class MeshAnimation final : public Archivable
{
public:
    static constexpr const char* kFolder = "MeshAnimation";
    static constexpr const char* kExtension = ".meshAnimation";

    MeshAnimation() = default;
    // name: the file name without folder and extension.
    MeshAnimation(const char* name, const DataAddress& address);
    // Asserts that no reference is left.
    ~MeshAnimation();
    MeshAnimation(const MeshAnimation&) = delete;
    MeshAnimation& operator=(const MeshAnimation&) = delete;

    // "frameTimeStep", "shouldLoop", the bone names and the key frames. A read that stopped at the
    // end of the data, or without key frames, with a frame step that is not above 0 or with a key
    // frame of another bone count than the names, is reported through the archive, marked failed
    // and leaves the animation empty.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Reads the animation's own file when its address is valid; a file whose read refused data is
    // reported as a corrupt data file. False when nothing was loaded.
    bool Load();
    // Back to an unread animation, its lists' memory freed.
    void Clear();

    void AddRef() { ++refCount; }
    void RemoveRef();
    int32_t RefCount() const { return refCount; }
    const char* GetName() const { return name; }
    const DataAddress& GetAddress() const { return address; }

private:
    template <typename Io>
    void Visit(Io& io);
    bool IsConsistent(Archive& archive) const;

    int32_t refCount = 0;
    FixedString<kMeshNameCapacity> name;
    DataAddress address;

public:
    // Seconds per key frame; -1 until read.
    float frameTimeStep = -1.0f;
    bool shouldLoop = false;
    DynamicVector<FixedString<kMeshNameCapacity>> boneNames;
    DynamicVector<MeshKeyFrame> keyFrames;
};
