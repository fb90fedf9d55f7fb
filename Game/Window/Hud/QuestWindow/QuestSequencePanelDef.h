// The quest sequence panel's definition: the panel's keys, the slot that shows the current quest
// ("currentQuestPanelIndex"), the slots' shared look ("sharedDef"), the slots' container
// ("iconPanel") and the five slots' own definitions ("questPanelCount", exactly 5, and
// "questPanel"). The windows own their definitions; this names them.
#pragma once

#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class QuestSequencePanel;

class QuestSequencePanelDef : public ScreenPanelDef
{
public:
    // panel: the panel whose parts the definition names, outliving it.
    explicit QuestSequencePanelDef(QuestSequencePanel& panel);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t currentQuestPanelIndex = 0;

private:
    template <typename Io>
    void VisitHead(Io& io);

    QuestSequencePanel& panel;
};
