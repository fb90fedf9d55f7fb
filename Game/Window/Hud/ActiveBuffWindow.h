// One icon of an active buffs window ("ActiveBuffWindow"): the buff it shows, by id, looked up in
// the shown unit's world at every use, so that a buff released between two refreshes is never
// drawn; the count of instances it stands for and its group (positive or negative). Drawn, from
// the container's shared look: the group's underlay over the icon, the buff's icon and the group's
// overlay, the duration bar when the buff's definition shows it, and the number its definition
// asks for. Visible exactly while it holds a buff that is still in the world; on hover it shows
// the buff's card above the main view's lower left corner. Owned by its container.
#pragma once

#include "Core/Window/Window.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Game/Entity/EntityId.h"

#include <cstdint>

class ActiveBuffsWindow;
class Entity;

class ActiveBuffWindow : public Window, public WindowFlagCallback
{
public:
    static constexpr const char* kWindowName = "ActiveBuffWindow";

    ActiveBuffWindow();
    // The container clears every icon before it goes ("buff == NULL" otherwise).
    ~ActiveBuffWindow() override;

    // Once: the container and the icon's place in it.
    void SetContainer(ActiveBuffsWindow& container, int32_t index);
    void SetBuff(const Entity* buff, int32_t count, bool isPositive);
    void Clear();

    // The buff shown, null when none or when it has left the world since it was set.
    Entity* Buff() const;
    int32_t Count() const { return count; }
    bool IsPositive() const { return isPositive; }
    int32_t Index() const { return index; }

    // WindowFlagCallback: the icon's own visibility.
    bool Answer(const Window& window) const override;
    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

private:
    void RenderNumber(const WindowRenderContext& context, const Entity& buff);

    ActiveBuffsWindow* container = nullptr;
    int32_t buffId = kNoEntityId;
    int32_t count = 0;
    int32_t index = -1;
    bool isPositive = false;
};
