/*
 * Draws one team member's portrait, level, bars, respawn countdown, quest value and connection
 * icon. Bind must come first, as the owner supplies the client, the side and the shared look.
 * OnRender looks the player up anew on each call and keeps none of it, then takes the dead or the
 * living branch and adds what both have in common. RenderChattingIcon is a separate pass with its
 * own checks. Every rectangle tied to a side goes through SideLayout.
 */
#include "Game/Window/Hud/TeamStatusWindow/TeamMemberStatusWindow.h"

#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Entity/Unit/UnitUserInterface.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamMemberStatusWindowSharedDef.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamStatusWindow.h"
#include "Game/World/Const/VoiceChatIcons.h"
#include "Game/World/PlayerSlots/PlayerSlot.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"
#include "Game/WorldClient/WorldClientVoiceChat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

TeamMemberStatusWindow::TeamMemberStatusWindow()
    : Window(kWindowName)
{
}

TeamMemberStatusWindow::~TeamMemberStatusWindow() = default;

// Sets owner and index together. Until then the owner is null and the index -1, and in that state
// GetPlayer finds no one and nothing is drawn.
void TeamMemberStatusWindow::Bind(const TeamStatusWindow& owner_, int32_t index)
{
    owner = &owner_;
    teamMemberIndex = index;
}

WorldClient* TeamMemberStatusWindow::Client() const
{
    return owner != nullptr ? owner->Client() : nullptr;
}

// Null before Bind. The drawing helpers dereference it untested because they run only after
// GetPlayer returned a player, which takes an owner.
TeamMemberStatusWindowSharedDef* TeamMemberStatusWindow::SharedDef() const
{
    return owner != nullptr ? &owner->MemberDef() : nullptr;
}

// The team is tested before its player count, and the index must be below that count: with three
// players, indexes 0 to 2 give a player and 3 gives null. A member window beyond the team's size
// therefore stays empty.
Entity* TeamMemberStatusWindow::GetPlayer() const
{
    WorldClient* client = Client();
    if (client == nullptr || client->GetWorld() == nullptr || teamMemberIndex < 0)
        return nullptr;
    const WorldClientActivePlayer& active = client->GetActivePlayer();
    if (active.RelativeTeamIndex(owner->Side()) == -1 ||
        teamMemberIndex >= active.RelativeTeamPlayerCount(owner->Side()))
        return nullptr;
    return active.RelativeTeamPlayer(teamMemberIndex, owner->Side());
}

// Builds a temporary layout whose anchor corner depends on the side. The x offset becomes the
// margin from that corner's edge, so one positive value moves inwards on both sides: at scale 1 in
// a parent 200 wide, an x of 10 and a width of 40 span 10 to 50 on the own side and 150 to 190 on
// the other. Without an owner the left edge is used.
Rect TeamMemberStatusWindow::SideLayout(const Point& offsets, const Size& size, const Rect& parent) const
{
    WindowLayout layout;
    layout.isValid = true;
    const bool fromRight = owner != nullptr && owner->Side() != WorldClientActivePlayer::kOwnTeam;
    layout.anchors = WindowAnchors(fromRight ? WindowAnchors::Sides::TopRight : WindowAnchors::Sides::TopLeft);
    if (fromRight)
        layout.margins.right = offsets.x;
    else
        layout.margins.left = offsets.x;
    layout.margins.top = offsets.y;
    layout.size = Point(size.width, size.height);
    return layout.CalculateArea(parent, LayoutScale());
}

void TeamMemberStatusWindow::OnParentAreaChanged()
{
    // An index of -1 means Bind has not run, which is reported; having no parent is ordinary and
    // returns silently. Passing the index test also vouches for the shared look used below.
    if (!ASSERT_AS(teamMemberIndex != -1, "teamMemberIndex != -1") || Parent() == nullptr)
        return;
    TeamMemberStatusWindowSharedDef& def = *SharedDef();
    // With first offsets (10, 5) and a stride of (0, 60), member 2 sits at (10, 5 + 2 * 60) = (10,
    // 125).
    const Point offsets(def.firstWindowAnchorOffsets.x + teamMemberIndex * def.stride.x,
                        def.firstWindowAnchorOffsets.y + teamMemberIndex * def.stride.y);
    SetArea(SideLayout(offsets, def.windowSize, Parent()->Area()));
}

// Needs a client with a world and does not test for them. Both callers first obtain the player
// from GetPlayer, which guarantees them.
const PlayerSlot* TeamMemberStatusWindow::Seat(const Entity& player) const
{
    const PlayerSlots& slots = Client()->GetWorld()->GetPlayerSlots();
    const int32_t index = player.IPlayer()->playerIndex;
    return index >= 0 && index < slots.Count() ? &slots.Slot(index) : nullptr;
}

bool TeamMemberStatusWindow::ClientHasConnection() const
{
    // A client that was never set up has no connection to ask about.
    WorldClient* client = Client();
    return client != nullptr && client->IsSetup() && client->GetSetupParams().HasConnection;
}

void TeamMemberStatusWindow::OnRender(const WindowRenderContext& context)
{
    const Entity* player = GetPlayer();
    if (player == nullptr || context.painter == nullptr)
        return;
    TeamMemberStatusWindowSharedDef& def = *SharedDef();
    const Rect& area = Area();
    const Entity* hero = player->IPlayer()->avatar.Hero();
    const Rect portrait = SideLayout(def.portraitOffsets, def.portraitSize, area);
    // The portrait is painted first because the respawn shade and the quest overlay go on top of
    // it. A hero without a skin group or icon simply has no portrait and is not counted.
    if (hero != nullptr && hero->IUnit() != nullptr)
    {
        const UnitSkinGroupDef* group = hero->IUnit()->skins.GetCurrentSkinGroupDef();
        Brush* icon = group != nullptr ? group->ui.smallWideIcon.GetBrush() : nullptr;
        if (icon != nullptr)
        {
            RenderBrushInRect(context, icon, portrait);
            ++portraitDrawCount;
        }
    }
    // A player without a hero unit is reported and loses only the portrait, bars and countdown;
    // the quest value and the offline icon below still draw.
    if (ASSERT(hero != nullptr && hero->IUnit() != nullptr))
    {
        if (hero->IUnit()->death.IsDead())
            RenderDeadHero(context, *player, *hero, portrait);
        else
            RenderLivingHero(context, *player, *hero);
    }
    RenderQuestValue(context, *player);
    // Here -1 stands for no hero unit. Levels count from 0, so level 0 is written as "1".
    const int32_t level = hero != nullptr && hero->IUnit() != nullptr ? hero->IUnit()->experience.Level() : -1;
    if (level != -1)
    {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", level + 1);
        RenderText(SideLayout(def.experienceOffsets, def.experienceSize, area), def.experienceLevelFont, context, text);
    }
    const PlayerSlot* seat = Seat(*player);
    // Only a client with a connection shows this icon, and only for a human's seat that has no
    // socket, so empty seats and seats not held by a human never get it.
    if (ClientHasConnection() && seat != nullptr && seat->IsOccupiedWithHuman() && !seat->_serverState._hasSocket)
        RenderBrushInRect(context, def.offlineIcon.GetBrush(),
                          def.offlineIconLayout.CalculateArea(area, LayoutScale()));
}

// Paints in order: the shade over the portrait, the countdown's underlay, then its text. The shade
// needs the full respawn time as well as the remaining one, while the countdown needs only the
// remaining one.
void TeamMemberStatusWindow::RenderDeadHero(const WindowRenderContext& context, const Entity& player,
                                            const Entity& hero, const Rect& portrait) const
{
    TeamMemberStatusWindowSharedDef& def = *SharedDef();
    const World* world = Client()->GetWorld();
    // Without a world script the total is 0, which skips the shade and its division but still
    // leaves the countdown.
    const float total =
        world->GetScript() != nullptr ? world->GetScript()->PlayerRespawnTime(hero.IUnit()->experience.Level()) : 0.0f;
    const float remaining = player.IPlayer()->avatar.GetRespawnTimeRemaining();
    if (total > 0.0f)
    {
        // Not a number shades nothing; beyond the whole covers the portrait and no more.
        float fraction = remaining / total;
        if (!(fraction > 0.0f))
            fraction = 0.0f;
        else if (fraction > 1.0f)
            fraction = 1.0f;
        // The top edge taken down to a whole pixel.
        Rect shade = portrait;
        // The shade is anchored to the bottom and shrinks as time passes: for a portrait from 100
        // to 160 with 5 of 20 seconds left, the fraction is 0.25 and the top edge 160 - 15 = 145.
        // At fraction 0 the top meets the bottom and nothing is painted.
        shade.top = static_cast<int32_t>(static_cast<float>(portrait.bottom) -
                                         fraction * static_cast<float>(portrait.bottom - portrait.top));
        if (shade.top < shade.bottom)
            context.painter->PaintRect(PaintRect(shade, def.respawnPortraitOverlayColor));
    }
    const Rect& area = Area();
    context.painter->PaintRect(
        PaintRect(SideLayout(def.respawnOffsets, def.respawnUnderlaySize, area), def.respawnUnderlayColor));
    // The ceiling is written only when an integer holds it.
    const double seconds = std::ceil(static_cast<double>(remaining));
    if (!std::isfinite(seconds) || std::fabs(seconds) > static_cast<double>(INT32_MAX))
        return;
    char text[16];
    std::snprintf(text, sizeof(text), "%.0f", seconds);
    // A copy, because the font style belongs to the look shared by all member windows and the
    // alignment override must not be written back into it.
    FontStyle style = def.respawnFont.fontStyle;
    const FontAlignment alignment = owner->Side() == WorldClientActivePlayer::kOwnTeam
                                        ? def.respawnTextFriendlyAlignOverride
                                        : def.respawnTextEnemyAlignOverride;
    if (alignment != FontAlignment::Invalid)
        style.align = alignment;
    context.painter->PaintText(def.respawnFont.fontId.GetFont(), text, TextScale(),
                               FontRect(SideLayout(def.respawnTextOffsets, def.respawnTextSize, area)), style);
}

// The quest overlay is drawn for either side; the health and resource bars follow only for the own
// side.
void TeamMemberStatusWindow::RenderLivingHero(const WindowRenderContext& context, const Entity& player,
                                              const Entity& hero) const
{
    TeamMemberStatusWindowSharedDef& def = *SharedDef();
    const Rect& area = Area();
    const World* world = Client()->GetWorld();
    const Entity* questEntity = world->Quests().ActiveQuest();
    const IQuest* quest = questEntity != nullptr ? questEntity->IQuest() : nullptr;
    // The frame comes from the program clock, not from a start time kept per member, so no
    // animation state is stored here.
    if (quest != nullptr && quest->HasParticipantUI() && quest->IsParticipant(player.IPlayer()->playerIndex))
        RenderBrushInRect(context, def.portraitQuestOverlay.GetFrameBrush(RealTime::GetSeconds()),
                          SideLayout(def.portraitQuestOverlayOffsets, def.portraitQuestOverlaySize, area));
    if (owner->Side() != WorldClientActivePlayer::kOwnTeam || g_worldConst == nullptr)
        return;
    const UserInterfaceConstData& constData = g_worldConst->userInterface;
    UnitUserInterface::RenderUnitHealthBar(constData, *context.painter,
                                           SideLayout(def.healthBarOffsets, def.barSize, area), &hero, Alpha());
    // The look has offsets for only two resource bars, so a unit with three resources gives min(3,
    // 2) = 2 and the third is not drawn. Without this limit the loop would index past the offsets.
    const int32_t resources = std::min(static_cast<int32_t>(hero.IUnit()->Def()->abilities.resources.Count()),
                                       TeamMemberStatusWindowSharedDef::kAbilityResourceBarCount);
    for (int32_t i = 0; i < resources; ++i)
        UnitUserInterface::RenderCompositeUnitHealthBar(constData, *context.painter,
                                                        SideLayout(def.abilityResourceBarOffsets[i], def.barSize, area),
                                                        &hero, i, Alpha());
}

// Draws nothing, not even the underlay, unless the active quest keeps values per player and this
// player's is at least 1. The underlay comes first so that the icon and number lie on it.
void TeamMemberStatusWindow::RenderQuestValue(const WindowRenderContext& context, const Entity& player) const
{
    const Entity* questEntity = Client()->GetWorld()->Quests().ActiveQuest();
    const IQuest* quest = questEntity != nullptr ? questEntity->IQuest() : nullptr;
    if (quest == nullptr || !quest->HasPerPlayerValues())
        return;
    const int32_t value = quest->GetPerPlayerValue(player.IPlayer()->playerIndex);
    if (value < 1)
        return;
    TeamMemberQuestValueDef& def = SharedDef()->questValue;
    const Rect& area = Area();
    RenderBrushInRect(context, def.underlay.GetBrush(), SideLayout(def.underlayOffsets, def.underlaySize, area));
    const BrushId* icon = quest->GetPerPlayerValueIcon();
    // The icon is optional; the underlay and the number are drawn without it.
    if (icon != nullptr)
        RenderBrushInRect(context, icon->GetBrush(), SideLayout(def.iconOffsets, def.iconSize, area));
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    RenderText(SideLayout(def.valueOffsets, def.valueSize, area), def.valueFont, context, text);
}

// Called apart from OnRender, so it repeats the tests for painter, player and seat instead of
// relying on that method's early returns.
void TeamMemberStatusWindow::RenderChattingIcon(const WindowRenderContext& context) const
{
    if (owner == nullptr || owner->Side() != WorldClientActivePlayer::kOwnTeam || !ClientHasConnection() ||
        g_worldConst == nullptr || context.painter == nullptr)
        return;
    const Entity* player = GetPlayer();
    const PlayerSlot* seat = player != nullptr ? Seat(*player) : nullptr;
    if (seat == nullptr || !seat->IsOccupiedWithHuman())
        return;
    WorldClient* client = Client();
    const bool isLocal = player->IPlayer()->playerIndex == client->GetActivePlayer().PlayerIndex();
    // The brush is chosen from the voice chat state, the account in the seat and whether this is
    // the local player. A null brush draws nothing.
    Brush* icon = g_worldConst->userInterface.voiceChatData.GetChattingIconBrush(client->GetVoiceChat(), isLocal,
                                                                                 seat->HumanDetails().accountId);
    if (icon != nullptr)
        RenderBrushInRect(context, icon, SharedDef()->chattingIconLayout.CalculateArea(Area(), LayoutScale()));
}
