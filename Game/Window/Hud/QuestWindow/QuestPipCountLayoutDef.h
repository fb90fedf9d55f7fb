// Where a quest kind that counts in pips places its objective icon and its two pip rows inside the
// quest status panel; held in the quest kind's own data.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Window/WindowLayout.h"

class QuestPipCountLayoutDef : public Archivable
{
public:
    // Defined out of line: a header the simulation's definitions include keeps the field readers
    // out of their units.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout iconLayout;
    WindowLayout primaryPipCountLayout;
    WindowLayout secondaryPipCountLayout;

private:
    template <typename Io>
    void Visit(Io& io);
};
