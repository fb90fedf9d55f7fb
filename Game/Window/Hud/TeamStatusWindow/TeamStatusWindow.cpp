/*
 * Shows one side's team by asking the active player for it at each call: the score, the decoration
 * and the team index are worked out anew and not stored. Setup decides how many members are bound
 * and become children, and every later visibility answer rests on that count. TeamIndex is the
 * common gate: anything but -1 means that the client and its world exist, which TeamScore and
 * OnRender rely on before they dereference them.
 */
#include "Game/Window/Hud/TeamStatusWindow/TeamStatusWindow.h"

#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamStatusWindowSharedDef.h"
#include "Game/World/Statistic/WorldStatisticType.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"

#include <algorithm>

TeamStatusWindow::TeamStatusWindow(const char* name, TeamStatusWindowSharedDef& memberDefHolder_, const Hud* owner_,
                                   int32_t side_)
    : Window(name)
    , memberDefHolder(memberDefHolder_)
    , owner(owner_)
    , side(side_)
{
}

// The visibility callback is the last field and so the first destroyed, before the members;
// clearing it here leaves none of them pointing at it.
TeamStatusWindow::~TeamStatusWindow()
{
    // Only the members set up carry the callback.
    for (int32_t i = 0; i < maxDesiredTeamMemberWindows; ++i)
        members[i].SetVisibleCallback(nullptr);
    // The children are fields of this window, so they leave the tree before they are destroyed.
    RemoveAllChildren();
}

void TeamStatusWindow::Setup(int32_t maxDesired, bool hasScoreLabel)
{
    ASSERT_AS(maxDesired >= 0, "maxDesiredTeamMemberWindows >= 0");
    ASSERT_AS(maxDesired <= kMaxPlayerCountPerTeam, "maxDesiredTeamMemberWindows <= MaxPlayerCountPerTeam");
    // Bound so that a wrong count binds no member outside the five.
    maxDesiredTeamMemberWindows = std::clamp(maxDesired, 0, kMaxPlayerCountPerTeam);
    hasTeamScoreLabel = hasScoreLabel;
    // The definition keeps its own copy, because its visit decides by it whether the score label's
    // key is handled.
    def.hasTeamScoreLabel = hasScoreLabel;
    if (hasScoreLabel)
        AddChild(scoreLabel);
    for (int32_t i = 0; i < maxDesiredTeamMemberWindows; ++i)
    {
        members[i].Bind(*this, i);
        members[i].SetVisibleCallback(&isMemberVisible);
        AddChild(members[i]);
    }
}

TeamMemberStatusWindowSharedDef& TeamStatusWindow::MemberDef() const
{
    return memberDefHolder.memberDef;
}

WorldClient* TeamStatusWindow::Client() const
{
    return owner != nullptr ? owner->GetWorldClient() : nullptr;
}

TeamMemberStatusWindow* TeamStatusWindow::MemberAtPoint(const Point& point)
{
    // Goes by area alone over all five slots, hidden ones included, so a caller must still check
    // that the member has a player. Where areas overlap, the lowest index wins.
    for (int32_t i = 0; i < kMaxPlayerCountPerTeam; ++i)
        if (members[i].Area().Contains(point))
            return &members[i];
    return nullptr;
}

bool TeamStatusWindow::IsMemberVisible(const Window& window) const
{
    // The window is matched by address. With a desired count of 2, the member at index 3 is hidden
    // even if it has a player.
    for (int32_t i = 0; i < kMaxPlayerCountPerTeam; ++i)
        if (&window == &members[i])
            return i < maxDesiredTeamMemberWindows && members[i].GetPlayer() != nullptr;
    return true;
}

int32_t TeamStatusWindow::TeamIndex() const
{
    WorldClient* client = Client();
    if (client == nullptr || client->GetWorld() == nullptr)
        return -1;
    return client->GetActivePlayer().RelativeTeamIndex(side);
}

float TeamStatusWindow::TeamScore() const
{
    // This also rules out a null client or world, so the lines below use both without a test.
    if (TeamIndex() == -1)
        return 0.0f;
    WorldClient* client = Client();
    const WorldClientActivePlayer& active = client->GetActivePlayer();
    const World& world = *client->GetWorld();
    // A list of seven players counts its first five, as many as there are member windows.
    const int32_t count = std::min(active.RelativeTeamPlayerCount(side), kMaxPlayerCountPerTeam);
    float score = 0.0f;
    for (int32_t i = 0; i < count; ++i)
    {
        // An empty slot adds nothing: kills of 4, none and 2 give 6.
        const Entity* player = active.RelativeTeamPlayer(i, side);
        if (player != nullptr)
            score += world.Statistics().GetPlayerValue(player->IPlayer()->playerIndex, WorldStatisticType::HeroKills);
    }
    return score;
}

void TeamStatusWindow::OnParentAreaChanged()
{
    ApplyLayout(def.layout);
}

void TeamStatusWindow::OnRender(const WindowRenderContext& context)
{
    // The order matters: TeamIndex must have passed before Client() is dereferenced for the player
    // count.
    if (context.painter == nullptr || TeamIndex() == -1 ||
        Client()->GetActivePlayer().RelativeTeamPlayerCount(side) < 1)
        return;
    RenderBrushInRect(context, def.decorationIcon.GetBrush(),
                      def.decorationLayout.CalculateArea(Area(), LayoutScale()));
}

void TeamStatusWindow::OnRenderAfterChildren(const WindowRenderContext& context)
{
    if (context.painter == nullptr)
        return;
    // Drawn in a pass after all children, so that no neighbouring member covers an icon.
    for (int32_t i = 0; i < kMaxPlayerCountPerTeam; ++i)
        if (IsMemberVisible(members[i]))
            members[i].RenderChattingIcon(context);
}
