// What the user interface shows of one day-and-night state: its icon, the underlay of the game
// length window, its name and its description.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"

class DayNightStateData : public Archivable
{
public:
    // "icon", "gameLengthWindowUnderlay", "name", "desc".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushId icon;
    BrushId gameLengthWindowUnderlay;
    StringId name;
    StringId desc;

private:
    template <typename Io>
    void Visit(Io& io);
};
