// What the main view hands the running quest for its marks over heroes and units: the started
// painter, and the bars of the world constants' looks, which belong to the view. Main thread only;
// nothing drawn through it reaches the world.
#pragma once

class Entity;
class Painter;
struct Rect;

class QuestPaintContext
{
public:
    virtual Painter& GetPainter() = 0;
    // The capture-progress bar over the unit at the scale, filled by its capture percentage;
    // nothing while the unit's capture shows no progress.
    virtual void RenderUnitCaptureOverlay(const Entity& unit, float scale) = 0;
    // The world constants' progress bar over area, filled to fraction (0 to 1).
    virtual void RenderUnitProgressBar(const Rect& area, float fraction) = 0;

protected:
    ~QuestPaintContext() = default;
};
