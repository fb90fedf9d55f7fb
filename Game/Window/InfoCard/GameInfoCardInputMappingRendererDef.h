// The key-binding lines' part of the card definition ("inputMappingRendererDef"): the labels of
// an input's first and second binding.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"

class GameInfoCardInputMappingRendererDef : public Archivable
{
public:
    // "primaryMappingLabel", "secondaryMappingLabel".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId primaryMappingLabel;
    StringId secondaryMappingLabel;

private:
    template <typename Io>
    void Visit(Io& io);
};
