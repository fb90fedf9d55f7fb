// The value lines' part of the card definition ("worldActionValueRendererDef"): the gap before each
// ratio part, the text between a raw ratio's coefficient and its icon, and the look of each of
// the thirteen ratio kinds, under the kind's name.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Window/InfoCard/GameInfoCardRatioDef.h"
#include "Game/World/Action/WorldActionValueEnums.h"

#include <cstdint>

class GameInfoCardWorldActionValueRendererDef : public Archivable
{
public:
    // "valueAndRatioHorizontalGap", "ratioValueIconSeperatorWhenRaw", "ratioDefs".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t valueAndRatioHorizontalGap = 0;
    StringId ratioValueIconSeperatorWhenRaw;
    EnumIndexedArray<WorldActionValueRatioType, GameInfoCardRatioDef, kWorldActionValueRatioTypeCount> ratioDefs;

private:
    template <typename Io>
    void Visit(Io& io);
};
