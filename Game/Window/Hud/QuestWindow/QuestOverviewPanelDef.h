// The quest overview's definition: the panel's keys, then the definitions of its title
// ("titlePanel"), status ("statusPanel") and reward ("rewardPanel"). The windows own their
// definitions; this names them.
#pragma once

#include "Game/Window/Screen/ScreenPanelDef.h"

class QuestOverviewPanel;

class QuestOverviewPanelDef : public ScreenPanelDef
{
public:
    // panel: the panel whose parts the definition names, outliving it.
    explicit QuestOverviewPanelDef(QuestOverviewPanel& panel);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

private:
    template <typename Io>
    void Visit(Io& io);

    QuestOverviewPanel& panel;
};
