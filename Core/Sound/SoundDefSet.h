// One ".sound" file: where it was found and its definitions in file order.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Data/DataAddress.h"
#include "Core/Sound/SoundDef.h"
#include "Core/Type/DynamicArray.h"

class SoundDefSet : public Archivable
{
public:
    SoundDefSet() = default;
    virtual ~SoundDefSet() = default;
    SoundDefSet(const SoundDefSet&) = delete;
    SoundDefSet& operator=(const SoundDefSet&) = delete;

    // "soundDefCount", then that many "soundDef" objects; reading makes room for the
    // count first.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    DataAddress address;
    DynamicArray<SoundDef> soundDefs;

private:
    template <typename Io>
    void Visit(Io& io);
};
