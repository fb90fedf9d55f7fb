// A label and the colour of the value beside it, as the ability card shows one damage type or one
// resource. The label is empty until read; the colour is Info until a file names one.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"
#include "Game/Window/InfoCard/GameInfoCardEnums.h"

class GameInfoCardLabelColorDef : public Archivable
{
public:
    // "label", "color" (by value name).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId label;
    GameInfoCardTextColor color = GameInfoCardTextColor::Info;

private:
    template <typename Io>
    void Visit(Io& io);
};
