// The drawing operations the quest status panel offers the running quest's behaviour, which picks
// one of them each frame: an icon with one bar, an icon with two bars, or an icon with two pip
// counts. The layouts are taken inside the panel at its scale; the bar layouts come from
// CommonDef, the pip layout from the quest kind's own data. Main thread, while the painter is
// started.
#pragma once

class Painter;
class QuestPipCountLayoutDef;
class QuestStatusOneIconOneBarDef;
class QuestStatusOneIconTwoBarsDef;
class QuestStatusPanelCommonDef;
struct QuestStatusRenderParams;

class QuestStatusDrawing
{
public:
    // The bar layouts' looks hold fonts that resolve themselves as they draw.
    virtual QuestStatusPanelCommonDef& CommonDef() = 0;
    virtual void RenderOneIconOneBar(Painter& painter, const QuestStatusRenderParams& params,
                                     QuestStatusOneIconOneBarDef& layout) const = 0;
    virtual void RenderOneIconTwoBars(Painter& painter, const QuestStatusRenderParams& params,
                                      QuestStatusOneIconTwoBarsDef& layout) const = 0;
    virtual void RenderIconAndPipCounts(Painter& painter, const QuestStatusRenderParams& params,
                                        const QuestPipCountLayoutDef& layout) const = 0;

protected:
    ~QuestStatusDrawing() = default;
};
