// The quest window's definition: the panel's keys, where and how the glow of a quest's start plays
// ("questStartGlowLayout", "questStartGlow", "questStartGlowLoopCount", once by default), then the
// definitions of its time bar ("timeLimitPanel"), overview ("overviewPanel") and sequence
// ("sequencePanel"), the win panels' shared icons ("questWinPanelSharedDef") and both win panels
// ("friendlyQuestWinPanel", "enemyQuestWinPanel"). The windows own their definitions; this names
// them.
#pragma once

#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class QuestWindow;

class QuestWindowDef : public ScreenPanelDef
{
public:
    // window: the window whose parts the definition names, outliving it.
    explicit QuestWindowDef(QuestWindow& window);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout questStartGlowLayout;
    BrushAnimationId questStartGlow;
    int32_t questStartGlowLoopCount = 1;

private:
    template <typename Io>
    void Visit(Io& io);

    QuestWindow& window;
};
