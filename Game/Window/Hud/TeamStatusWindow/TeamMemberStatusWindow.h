// One player of a team window ("TeamMemberStatusWindow ", with its trailing blank): the hero's
// portrait, its level, on the own side its health and resource bars, a shade and countdown while
// the hero waits to respawn, the player's value in the running quest, the icon of a human who lost
// the connection and, drawn by the team window after all members, the voice-chat icon of a human
// who talks. Which player it shows follows its team's player list every frame, by its index.
// Everything is placed by the shared look from the member window's left edge on the own side and
// from its right edge on the other side.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Size.h"
#include "Core/Window/Window.h"

#include <cstdint>

class Entity;
class PlayerSlot;
class TeamMemberStatusWindowSharedDef;
class TeamStatusWindow;
class WorldClient;

class TeamMemberStatusWindow : public Window
{
public:
    static constexpr const char* kWindowName = "TeamMemberStatusWindow ";

    TeamMemberStatusWindow();
    ~TeamMemberStatusWindow() override;

    // owner outlives the member; index is the member's place in its team's player list.
    void Bind(const TeamStatusWindow& owner, int32_t index);

    // The player of the owner's side's team at this member's index; null without an owner, a
    // client world, that team or a player at the index.
    Entity* GetPlayer() const;
    int32_t TeamMemberIndex() const { return teamMemberIndex; }
    // How many times the hero's portrait was drawn, for the program's figures.
    int64_t PortraitDrawCount() const { return portraitDrawCount; }

    // The rectangle of offsets and a size inside parent: from its top-left corner on the own side,
    // from its top-right corner on the other, at the window's layout scale.
    Rect SideLayout(const Point& offsets, const Size& size, const Rect& parent) const;

    void OnParentAreaChanged() override;
    void OnRender(const WindowRenderContext& context) override;
    // The voice-chat icon of a talking human on the own side; nothing otherwise.
    void RenderChattingIcon(const WindowRenderContext& context) const;

private:
    WorldClient* Client() const;
    TeamMemberStatusWindowSharedDef* SharedDef() const;
    // The world's seat of the player; null for a player without one.
    const PlayerSlot* Seat(const Entity& player) const;
    bool ClientHasConnection() const;
    void RenderDeadHero(const WindowRenderContext& context, const Entity& player, const Entity& hero,
                        const Rect& portrait) const;
    void RenderLivingHero(const WindowRenderContext& context, const Entity& player, const Entity& hero) const;
    void RenderQuestValue(const WindowRenderContext& context, const Entity& player) const;

    const TeamStatusWindow* owner = nullptr;
    int32_t teamMemberIndex = -1;
    int64_t portraitDrawCount = 0;
};
