// The unit the player has selected in the world view, whatever it is ("SelectedUnitWindow"): over
// the window's underlay, its portrait with the frame, its health bar and one or two resource bars,
// its buffs and, for a hero, the two glyphs and eight inventory items of its owner and the owner's
// quest reward item with a bar of the reward's time left. Pointing at a glyph or an item shows that
// item's card, at the portrait the unit's. The selection is read whenever the window paints or
// answers; without a client world, a selection or in cinematic mode it shows nothing and answers no
// card. Made by the HUD for its life.
#pragma once

#include "Core/Window/Window.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/UserInterface/CompositeBarRenderData.h"
#include "Game/Window/Hud/SelectionWindow/SelectedUnitActiveBuffsWindow.h"
#include "Game/Window/Hud/SelectionWindow/SelectedUnitPortraitPanel.h"
#include "Game/Window/Hud/SelectionWindow/SelectedUnitStatusBar.h"
#include "Game/Window/Hud/SelectionWindow/SelectedUnitWindowDef.h"

#include <cstdint>

class Entity;
class Hud;

class SelectedUnitWindow : public Window
{
public:
    static constexpr const char* kWindowName = "SelectedUnitWindow";

    // hud outlives the window; null shows nothing.
    explicit SelectedUnitWindow(const Hud* hud);
    ~SelectedUnitWindow() override;
    SelectedUnitWindow(const SelectedUnitWindow&) = delete;
    SelectedUnitWindow& operator=(const SelectedUnitWindow&) = delete;

    // The client world's selected unit; null without a HUD, a client world or a selection.
    Entity* SelectedUnit() const;
    // The owning player of the selected unit when that unit is a hero; null otherwise.
    Entity* HeroOwner() const;
    // The owner's glyph or item shown in slot i (glyphs 0 and 1, items 0 to 7 in their display
    // order); null for an empty slot or another index.
    Entity* GlyphInSlot(const Entity& owner, int32_t slot) const;
    Entity* ItemInSlot(const Entity& owner, int32_t slot) const;
    // The owner's quest reward item; null for none.
    static Entity* QuestRewardItem(const Entity& owner);
    // The reward's time left as a share of its lifetime, 0 .. 1; 0 for a lifetime that is not
    // positive.
    static float QuestRewardFraction(const Entity& reward);

    // The window, its buffs window and its four bars.
    bool IsPartVisible(const Window& window) const;

    void OnParentAreaChanged() override;
    void OnRender(const WindowRenderContext& context) override;
    // The card of the owner's glyph or item under the point, anchored at the main view's lower left.
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    SelectedUnitWindowDef& GetWindowDef() { return def; }
    SelectedUnitStatusBar& GetHealthBar() { return healthBar; }
    SelectedUnitStatusBar& GetSingleResourceBar() { return singleResourceBar; }
    SelectedUnitStatusBar& GetDoubleResourceBar(int32_t i) { return i == 0 ? doubleResourceBar0 : doubleResourceBar1; }
    SelectedUnitPortraitPanel& GetPortraitPanel() { return portraitPanel; }
    SelectedUnitActiveBuffsWindow& GetBuffsWindow() { return buffsWindow; }
    // A look without brushes, for a bar asked while it has none.
    CompositeBarRenderData& NoRenderData() { return noRenderData; }
    // The frames in which the underlay was drawn with its brush found.
    int32_t UnderlayDrawCount() const { return underlayDrawCount; }

private:
    // The slot's rectangle in the window at the layout scale.
    Rect SlotArea(const WindowLayout& layout) const;
    void PaintSlot(const WindowRenderContext& context, const WindowLayout& layout, Brush* brush) const;

    const Hud* hud;
    SelectedUnitStatusBar healthBar;
    SelectedUnitStatusBar singleResourceBar;
    SelectedUnitStatusBar doubleResourceBar0;
    SelectedUnitStatusBar doubleResourceBar1;
    SelectedUnitPortraitPanel portraitPanel;
    SelectedUnitActiveBuffsWindow buffsWindow;
    WindowFlagMethod<&SelectedUnitWindow::IsPartVisible> isPartVisible{*this};
    SelectedUnitWindowDef def;
    CompositeBarRenderData noRenderData;
    int32_t underlayDrawCount = 0;
};
