// The running quest's paint context in the main view's overlays: the frame's painter and the bars
// of the user-interface constants' non-hero looks. Lives for one overlay drawing; main thread only.
#pragma once

#include "Game/Entity/Quest/QuestPaintContext.h"

class UserInterfaceConstData;

class MainViewQuestPaintContext : public QuestPaintContext
{
public:
    // Both outlive the context.
    MainViewQuestPaintContext(Painter& painter, UserInterfaceConstData& constData);

    Painter& GetPainter() override { return painter; }
    void RenderUnitCaptureOverlay(const Entity& unit, float scale) override;
    void RenderUnitProgressBar(const Rect& area, float fraction) override;

private:
    Painter& painter;
    UserInterfaceConstData& constData;
};
