// The quest title's definition: the panel's keys, then the definitions of its icon ("iconPanel")
// and of its name ("nameLabel"). The windows own their definitions; this names them.
#pragma once

#include "Game/Window/Screen/ScreenPanelDef.h"

class QuestTitlePanel;

class QuestTitlePanelDef : public ScreenPanelDef
{
public:
    // panel: the panel whose parts the definition names, outliving it.
    explicit QuestTitlePanelDef(QuestTitlePanel& panel);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

private:
    template <typename Io>
    void Visit(Io& io);

    QuestTitlePanel& panel;
};
