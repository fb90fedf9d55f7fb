// Where a quest item button writes one of its counts: the text's rectangle inside the button and
// its font.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class QuestItemTextRenderDef : public Archivable
{
public:
    // "layout", "textFont".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout layout;
    FontRef textFont;

private:
    template <typename Io>
    void Visit(Io& io);
};
