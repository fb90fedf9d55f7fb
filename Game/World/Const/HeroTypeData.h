// How the hero screens present one attack type or one strength of heroes: icon, name and its
// colour, the short and the long description, and the words a hero search matches it by.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/String/StringIdList.h"
#include "Game/Window/InfoCard/GameInfoCardEnums.h"

class HeroTypeData : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushId icon;
    StringId nameString;
    GameInfoCardTextColor labelColor = GameInfoCardTextColor::Invalid;
    StringId quickDescString;
    StringId descString;
    StringIdList searchTerms;

private:
    template <typename Io>
    void Visit(Io& io);
};
