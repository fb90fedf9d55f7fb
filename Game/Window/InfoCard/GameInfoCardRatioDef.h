// How a value line shows one kind of ratio (a share of attack power, of maximum mana...): the
// colour of its amount, its icon and its name. Empty until read; the colour is Info until a file
// names one, so a ratio kind the data leaves out draws like a plain value.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Game/Window/InfoCard/GameInfoCardEnums.h"

class GameInfoCardRatioDef : public Archivable
{
public:
    // "color" (by value name), "icon", "name".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    GameInfoCardTextColor color = GameInfoCardTextColor::Info;
    BrushId icon;
    StringId name;

private:
    template <typename Io>
    void Visit(Io& io);
};
