// The row of eight inventory slots of the active player's hero ("ItemBar"): its eight
// UseItemButtons, each bound once to the bar and its slot, over the bar's underlay. It answers
// which item is shown under a screen point and takes the drops of its buttons' drags, which move
// an item to another slot by the ChangeItemSlotButton command. Made by the window that holds it,
// for the life of the HUD.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Game/Window/Hud/ItemBarDef.h"
#include "Game/Window/Hud/UseItemButton.h"

#include <cstdint>

class Entity;
class GameInputStrings;
class WorldClient;

class ItemBar : public Window
{
public:
    static constexpr const char* kWindowName = "ItemBar";
    static constexpr int32_t kButtonCount = ItemBarDef::kButtonCount;

    explicit ItemBar(Window& owner);
    ~ItemBar() override;
    ItemBar(const ItemBar&) = delete;
    ItemBar& operator=(const ItemBar&) = delete;

    // The client shown; not owned, may be null.
    void SetWorldClient(WorldClient* client) { worldClient = client; }
    WorldClient* GetWorldClient() const { return worldClient; }
    // The texts of the slots' keys; not owned, null shows none.
    void SetInputStrings(const GameInputStrings* strings) { inputStrings = strings; }
    const GameInputStrings* GetInputStrings() const { return inputStrings; }

    // The active player's item on the first button holding the point (left and top inside, right
    // and bottom outside); null without one or without an active player.
    Entity* ItemAtPoint(const Point& point) const;
    // The item of sourceSlot moved onto the button holding the point, when that is another one
    // and the active player has a hero: a ChangeItemSlotButton of the inventory.
    void DropItemAt(const Point& point, int32_t sourceSlot);
    // The first button holding the point; -1 for none.
    int32_t ButtonAtPoint(const Point& point) const;

    void OnParentAreaChanged() override;
    void OnRender(const WindowRenderContext& context) override;

    ItemBarDef& GetDef() { return def; }
    UseItemButton& GetButton(int32_t index) { return buttons[index]; }
    // The batches the eight buttons have painted, for the program's figures.
    int32_t PaintedButtonBatchCount() const;
    Window& Owner() const { return owner; }

private:
    // Every button is enabled.
    class EnabledCallback final : public WindowFlagCallback
    {
    public:
        bool Answer(const Window&) const override { return true; }
    };

    static FixedArray<ScreenButtonDef*, kButtonCount> ButtonDefs(FixedArray<UseItemButton, kButtonCount>& buttons);

    Window& owner;
    WorldClient* worldClient = nullptr;
    const GameInputStrings* inputStrings = nullptr;
    FixedArray<UseItemButton, kButtonCount> buttons;
    EnabledCallback enabledCallback;
    ItemBarDef def;
};
