// The buff card's part of the card definition ("buffRendererDef"): the labels of the remaining
// duration and of the source, and a tag per buff trait under the trait's name. All empty until
// read; a trait whose tag is empty shows none.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Entity/Buff/BuffEnums.h"

class GameInfoCardBuffRendererDef : public Archivable
{
public:
    // "durationLabel", "sourceUnitLabel", "buffTraitTags".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId durationLabel;
    StringId sourceUnitLabel;
    EnumIndexedArray<BuffTrait, StringId, kBuffTraitCount> buffTraitTags;

private:
    template <typename Io>
    void Visit(Io& io);
};
