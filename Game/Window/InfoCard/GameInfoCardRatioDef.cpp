#include "Game/Window/InfoCard/GameInfoCardRatioDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void GameInfoCardRatioDef::Visit(Io& io)
{
    io.Enum("color", color);
    // An unknown name was reported by the enumeration's reader; an empty one names no colour. Either
    // way the line draws in the plain value colour rather than asking for a colour on every frame.
    if (io.IsReading() && color == GameInfoCardTextColor::Invalid)
        color = GameInfoCardTextColor::Info;
    io.Field("icon", icon);
    io.Field("name", name);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardRatioDef)
