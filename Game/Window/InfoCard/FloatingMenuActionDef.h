// How the info card explains one action of the front end's floating menu: its icon, title,
// description and the text shown while the action is disabled. All empty until read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"

class FloatingMenuActionDef : public Archivable
{
public:
    // "icon", "titleText", "descriptionText", "disabledText".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushId icon;
    StringId titleText;
    StringId descriptionText;
    StringId disabledText;

private:
    template <typename Io>
    void Visit(Io& io);
};
