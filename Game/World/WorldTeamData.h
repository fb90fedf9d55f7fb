// One team of a map as the front end shows it: its name, icon and text colour.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/String/StringId.h"

class WorldTeamData : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId name;
    BrushId icon;
    Color textColor = Color(1.0f, 1.0f, 1.0f, 1.0f);

private:
    template <typename Io>
    void Visit(Io& io);
};
