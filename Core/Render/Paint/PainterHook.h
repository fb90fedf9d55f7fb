// An observer of the painter's frame, told each item just drawn while the painter's hook events
// are switched on. Nothing in the program installs one; tools and tests may.
#pragma once

struct PaintBrush;
struct PaintLine;
struct PaintRect;
struct PaintRectBorder;
struct PaintText;
struct PaintTriangle;

class PainterHook
{
public:
    virtual ~PainterHook() = default;

    virtual void OnStartPainting() {}
    virtual void OnStopPainting() {}
    virtual void OnRenderText(const PaintText&) {}
    virtual void OnRenderRect(const PaintRect&) {}
    virtual void OnRenderRectBorder(const PaintRectBorder&) {}
    virtual void OnRenderLine(const PaintLine&) {}
    virtual void OnRenderBrush(const PaintBrush&) {}
    virtual void OnRenderTriangle(const PaintTriangle&) {}
};
