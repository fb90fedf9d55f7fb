// The running quest's icon and name in the quest overview ("QuestTitlePanel"), both empty between
// quests; its card is the quest's title, result, instructions and time limit. Read-only; main
// thread only.
#pragma once

#include "Game/Window/Hud/QuestWindow/QuestTitleIconPanel.h"
#include "Game/Window/Hud/QuestWindow/QuestTitlePanelDef.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenPanel.h"
#include "Game/Window/Screen/ScreenTextCallback.h"

class Hud;

class QuestTitlePanel : public ScreenPanel, private ScreenTextCallback
{
public:
    static constexpr const char* kWindowName = "QuestTitlePanel";
    static constexpr const char* kNameLabelName = "nameLabel";

    // hud: the HUD whose client is shown, outlives the panel.
    explicit QuestTitlePanel(const Hud* hud);
    ~QuestTitlePanel() override;
    QuestTitlePanel(const QuestTitlePanel&) = delete;
    QuestTitlePanel& operator=(const QuestTitlePanel&) = delete;

    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    QuestTitleIconPanel& GetIconPanel() { return iconPanel; }
    ScreenLabel& GetNameLabel() { return nameLabel; }

private:
    // The running quest's name; empty between quests.
    void FillText(const Window& window, char* buffer, int32_t capacity) const override;

    const Hud* hud;
    QuestTitleIconPanel iconPanel;
    ScreenLabel nameLabel{kNameLabelName};
    QuestTitlePanelDef def{*this};
};
