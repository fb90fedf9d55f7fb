// The team score label's definition: the styled label's keys, then the card its score shows under
// "infoCardDef". The label owns its label keys; this names them.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Window/InfoCard/SimpleCardDef.h"

class ScreenLabelDef;

class TeamScoreLabelDef : public Archivable
{
public:
    // label: the score label's own definition, outliving this.
    explicit TeamScoreLabelDef(ScreenLabelDef& label);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    ScreenLabelDef& GetLabelDef() { return label; }

    SimpleCardDef infoCardDef;

private:
    template <typename Io>
    void Visit(Io& io);

    ScreenLabelDef& label;
};
