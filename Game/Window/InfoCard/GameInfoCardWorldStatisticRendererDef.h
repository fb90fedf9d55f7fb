// The statistic cards' part of the card definition ("worldStatisticRendererDef"): the label of a
// statistic's own value. Empty until read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"

class GameInfoCardWorldStatisticRendererDef : public Archivable
{
public:
    // "totalLabel".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId totalLabel;

private:
    template <typename Io>
    void Visit(Io& io);
};
