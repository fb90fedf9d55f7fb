// The holder of the look every team member window of both team windows shares, kept by the top
// bar team panel under "teamStatusWindowSharedDef"; its one key is
// "teamMemberStatusWindowSharedDef".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamMemberStatusWindowSharedDef.h"

class TeamStatusWindowSharedDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("teamMemberStatusWindowSharedDef", memberDef);
    }

    TeamMemberStatusWindowSharedDef memberDef;
};
