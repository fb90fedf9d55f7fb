#include "Game/Window/InfoCard/GameInfoCardLabelColorDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void GameInfoCardLabelColorDef::Visit(Io& io)
{
    io.Field("label", label);
    io.Enum("color", color);
    // An unknown name was reported by the enumeration's reader; an empty one names no colour. Either
    // way the line draws in the plain value colour rather than asking for a colour on every frame.
    if (io.IsReading() && color == GameInfoCardTextColor::Invalid)
        color = GameInfoCardTextColor::Info;
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardLabelColorDef)
