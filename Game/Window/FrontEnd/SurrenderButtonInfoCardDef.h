// The surrender button's card under "infoCardDef": the title's icon ("titleIcon") and text
// ("titleText"), one description for each state of the team's vote ("voteActiveDesc",
// "voteNotActiveDesc", "gameOverDesc", "voteUnavailableDesc") and the label of the time until the
// next vote ("timeUntilNextVoteLabel"). All empty until read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"

class SurrenderButtonInfoCardDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("titleIcon", titleIcon);
        io.Field("titleText", titleText);
        io.Field("voteActiveDesc", voteActiveDesc);
        io.Field("voteNotActiveDesc", voteNotActiveDesc);
        io.Field("gameOverDesc", gameOverDesc);
        io.Field("voteUnavailableDesc", voteUnavailableDesc);
        io.Field("timeUntilNextVoteLabel", timeUntilNextVoteLabel);
    }

    BrushId titleIcon;
    StringId titleText;
    StringId voteActiveDesc;
    StringId voteNotActiveDesc;
    StringId gameOverDesc;
    StringId voteUnavailableDesc;
    StringId timeUntilNextVoteLabel;
};
