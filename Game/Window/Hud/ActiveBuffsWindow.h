// The buffs of one unit as a row of up to 24 icons ("ActiveBuffsWindow"): the hero bottom bar's
// shows the active player's hero's, and a variant shows another unit's by overriding GetBuffUnit.
// Each refresh (when the active player or its hero's buffs change) walks the unit's active buffs
// in their order, leaves out the ending ones and those their definition hides, puts the primary
// group (the positive buffs, or the negative ones when "arePositiveBuffsPrimary" is off) first and
// the other after it, and folds the instances of one kind into one icon when the kind stacks,
// each icon showing the instance whose duration bar is the longest with the count of the kind.
// At most "maxVisibleBuffCount" icons show. The container itself never takes the mouse; its icons
// do. Main thread only.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Window/Window.h"
#include "Game/Core/GameSlot.h"
#include "Game/Window/Hud/ActiveBuffWindow.h"
#include "Game/Window/Hud/ActiveBuffsWindowDef.h"

#include <cstdint>

class Entity;
class Hud;

class ActiveBuffsWindow : public Window, public GameSlot
{
public:
    static constexpr const char* kWindowName = "ActiveBuffsWindow";
    static constexpr int32_t kIconCount = ActiveBuffsWindowDef::kIconCount;

    // owner: the HUD whose client is shown, outlives the window; null shows nothing.
    explicit ActiveBuffsWindow(const Hud* owner);
    ~ActiveBuffsWindow() override;

    // Hears the active player's hero change and its buffs change.
    virtual void ConnectSlots();
    // The unit whose buffs show: the active player's hero; null without an owner or a hero.
    virtual Entity* GetBuffUnit() const;

    void RefreshBuffs();
    // The container is visible, the point in it and on a visible icon.
    bool BuffUnderPoint(const Point& point) const;
    // The buff of that id while it is still a buff in the shown unit's world; else null.
    Entity* FindBuff(int32_t id) const;

    ActiveBuffsWindowDef& GetDef() { return def; }
    const ActiveBuffWindow& Icon(int32_t index) const { return icons[index]; }

    bool IgnoresMouse(const Point& point) const override;
    void OnParentAreaChanged() override;

    // GameSlot.
    void OnSignal(const GameSignal& signal) override;

private:
    // The buffs of one group from the next free icon on; returns that icon's index after them.
    int32_t PlaceGroup(const Entity& unit, const Entity* const* buffs, int32_t buffCount, int32_t next,
                       bool isPositive);

    const Hud* owner;
    ActiveBuffsWindowDef def;
    FixedArray<ActiveBuffWindow, kIconCount> icons;
};
