// The look of a hero kit's three attribute bars (attack, magic, defense): the underlay's rectangle
// and brush, and for each bar its rectangle and its pip bar look.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Window/WindowLayout.h"
#include "Game/UserInterface/PipBarRenderData.h"
#include "Game/Window/FrontEnd/FrontEndEnums.h"

class HeroKitAttributeBarsRenderData : public Archivable
{
public:
    // One attribute bar: "layout", "barRenderData".
    class PipBarData : public Archivable
    {
    public:
        void Read(Archive& archive) override;
        void Write(Archive& archive) override;

        WindowLayout layout;
        PipBarRenderData barRenderData;

    private:
        template <typename Io>
        void Visit(Io& io);
    };

    // "underlayLayout", "underlay", "pipBarDatas" (under the bar types' names).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout underlayLayout;
    BrushId underlay;
    EnumIndexedArray<HeroKitAttributeBarType, PipBarData, kHeroKitAttributeBarTypeCount> pipBarDatas;

private:
    template <typename Io>
    void Visit(Io& io);
};
