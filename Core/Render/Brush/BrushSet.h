// The brushes of one ".brush" file in file order, with the texture pool all of them load into.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Data/DataAddress.h"
#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Texture/TexturePoolType.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicArray.h"

class BrushSet : public Archivable
{
public:
    static constexpr int32_t kNameCapacity = 256;

    BrushSet() = default;
    // The brushes' textures given back by now (each brush reports otherwise).
    virtual ~BrushSet() = default;
    BrushSet(const BrushSet&) = delete;
    BrushSet& operator=(const BrushSet&) = delete;

    // "texturePool", then "brushCount" and that many "brush" objects. The count is an element count
    // bounded by the data left: a negative or larger one is reported and leaves the set empty, as
    // does a read that breaks off inside a brush.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Each brush acquires its state textures in the set's pool; referrer is the file's path for a
    // set found on disk or in a package, else "???".
    void AcquireTextures();
    void ReleaseTextures();

    // The manifest item.
    FixedString<kNameCapacity> name;
    // Invalid when the file was not found.
    DataAddress address;
    TexturePoolType texturePool = TexturePoolType::Invalid;
    DynamicArray<Brush> brushes;

private:
    template <typename Io>
    void Visit(Io& io);
};
