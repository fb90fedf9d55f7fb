/*
 * Ties the cells of one score row to a player of the client world and answers their questions
 * about that player. Setup stores the hud, relation and index and wires the cells to the row;
 * until then the hud is null and the lookups find nothing. Two paths lead from relation and index
 * to the match: Player gives the entity, from which hero and statistics follow, and Slot gives the
 * seat, from which computer or human and the account follow. The shown, muted and mutePressed
 * callbacks bring visibility, mute state and presses back to IsShown, IsMuted and PressMute, which
 * work from the current state of the match.
 */
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanel.h"

#include "Core/Utility/Output.h"
#include "Game/Core/IgnoreList.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanelSharedDef.h"
#include "Game/World/PlayerSlots/PlayerSlot.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"
#include "Game/WorldClient/WorldClientVoiceChat.h"

namespace
{
// The position here is the cell's index: Setup gives entry i to statisticsPanels[i], so a new
// order changes which cell shows which statistic.
constexpr WorldStatisticType kStatistics[ScoreWindowTeamMemberPanel::kStatisticCount] = {
    WorldStatisticType::HeroKills, WorldStatisticType::HeroDeaths, WorldStatisticType::HeroKillAssists,
    WorldStatisticType::NonHeroKills};

// Takes a pointer to the wanted flag, so one null test on g_debug serves all switches; without
// debug state a switch is off.
bool IsDebugSwitchOn(bool DebugHudTestState::*flag)
{
    return g_debug != nullptr && g_debug->GetHudTestState().*flag;
}
} // namespace

// CellDefs takes pointers into the cells, so def must stay declared after them in the class:
// members are built in order of declaration. The callbacks come after def and are ready by the
// time the body runs.
ScoreWindowTeamMemberPanel::ScoreWindowTeamMemberPanel()
    : ScreenPanel(kWindowName, def)
    , def(CellDefs())
{
    // The row's place comes from the shared definition, by its index.
    def.isLayoutSetByCode = true;
    SetVisibleCallback(&shown);
}

ScoreWindowTeamMemberPanel::~ScoreWindowTeamMemberPanel()
{
    // Members are destroyed in reverse order, so the callback objects go before the cells and
    // before the base window. The pointers to shown and muted are therefore taken back here, while
    // both sides still exist.
    SetVisibleCallback(nullptr);
    // The template row is never set up: its cells never had the row's callbacks.
    if (hud != nullptr)
    {
        overlay.SetVisibleCallback(nullptr);
        for (MutePlayerButton* button : {&muteTextButton, &muteVoiceButton})
        {
            button->SetVisibleCallback(nullptr);
            button->SetActiveCallback(nullptr);
        }
    }
    // The children are members of this row and die before the panels that list them, so they are
    // detached first, the inner panels' children before the row's own.
    glyphsPanel.RemoveAllChildren();
    itemsPanel.RemoveAllChildren();
    RemoveAllChildren();
}

// Gathers the addresses of the cells' own definitions, so that the row's definition reaches the
// cells directly. The pointers hold as long as the row does, which is why the row can't be copied.
ScoreWindowTeamMemberPanelDef::Cells ScoreWindowTeamMemberPanel::CellDefs()
{
    ScoreWindowTeamMemberPanelDef::Cells cells;
    cells.heroLevelLabel = &levelLabel.GetDef();
    cells.avatarPanel = &avatarPanel.GetDef();
    for (int32_t i = 0; i < kStatisticCount; ++i)
        cells.statisticPanels[i] = &statisticsPanels[i].GetDef();
    cells.glyphsPanel = &glyphsPanel.GetDef();
    for (int32_t i = 0; i < kGlyphSlotCount; ++i)
        cells.glyphPanels[i] = &glyphPanels[i].GetDef();
    cells.itemsPanel = &itemsPanel.GetDef();
    for (int32_t i = 0; i < kItemSlotCount; ++i)
        cells.itemPanels[i] = &itemPanels[i].GetDef();
    cells.heroKitPanel = &heroKitPanel.GetDef();
    cells.notDetectedOverlay = &overlay.GetDef();
    cells.muteTextButton = &muteTextButton.GetDef();
    cells.muteVoiceButton = &muteVoiceButton.GetDef();
    return cells;
}

// The cells keep pointers to this row and to parts of shared, so shared must outlive their use. A
// second call would add the children again.
void ScoreWindowTeamMemberPanel::Setup(const Hud& hud_, int32_t relation_, ScoreWindowTeamMemberPanelSharedDef& shared,
                                       int32_t index_)
{
    hud = &hud_;
    relation = relation_;
    sharedDef = &shared;
    index = index_;
    levelLabel.SetOwner(this);
    avatarPanel.SetOwner(this);
    avatarPanel.SetLook(&shared.avatarPanel);
    for (int32_t i = 0; i < kStatisticCount; ++i)
    {
        statisticsPanels[i].SetOwner(this);
        statisticsPanels[i].SetLook(&shared.statPanel, kStatistics[i]);
    }
    for (int32_t i = 0; i < kGlyphSlotCount; ++i)
        glyphPanels[i].SetupSlot(this, &shared.glyphPanel, i);
    for (int32_t i = 0; i < kItemSlotCount; ++i)
        itemPanels[i].SetupSlot(this, &shared.itemPanel, i);
    heroKitPanel.SetOwner(this);
    heroKitPanel.SetLook(&shared.heroKit);
    // The overlay and both buttons share the row's callbacks; IsShown and IsMuted tell them apart
    // by address.
    overlay.SetVisibleCallback(&shown);
    for (MutePlayerButton* button : {&muteTextButton, &muteVoiceButton})
    {
        button->SetOwner(this);
        button->SetVisibleCallback(&shown);
        button->SetActiveCallback(&muted);
        button->SetPressedCallback(&mutePressed);
    }
    // The order of these calls is the drawing order.
    AddChild(avatarPanel);
    AddChild(levelLabel);
    for (int32_t i = 0; i < kStatisticCount; ++i)
        AddChild(statisticsPanels[i]);
    AddChild(glyphsPanel);
    for (int32_t i = 0; i < kGlyphSlotCount; ++i)
        glyphsPanel.AddChild(glyphPanels[i]);
    AddChild(itemsPanel);
    for (int32_t i = 0; i < kItemSlotCount; ++i)
        itemsPanel.AddChild(itemPanels[i]);
    AddChild(heroKitPanel);
    // Over every cell, under the two buttons.
    AddChild(overlay);
    AddChild(muteTextButton);
    AddChild(muteVoiceButton);
}

void ScoreWindowTeamMemberPanel::OnParentAreaChanged()
{
    ScreenPanel::OnParentAreaChanged();
    if (sharedDef == nullptr || Parent() == nullptr)
        return;
    // Built anew from the index on each change of the parent's area. With a top offset of 40 and a
    // vertical stride of 60, row 2 lies at 40 + 2 * 60 = 160. Before Setup there is no shared
    // definition, and only the base class's handling applies.
    WindowLayout layout;
    layout.isValid = true;
    layout.anchors = WindowAnchors(WindowAnchors::Sides::TopLeft);
    layout.margins.left = sharedDef->topLeftOffset.x + index * sharedDef->stride.x;
    layout.margins.top = sharedDef->topLeftOffset.y + index * sharedDef->stride.y;
    layout.size = sharedDef->size;
    ApplyLayout(layout);
}

WorldClient* ScoreWindowTeamMemberPanel::Client() const
{
    return hud != nullptr ? hud->GetWorldClient() : nullptr;
}

Entity* ScoreWindowTeamMemberPanel::Player() const
{
    WorldClient* client = Client();
    if (client == nullptr || client->GetWorld() == nullptr)
        return nullptr;
    const WorldClientActivePlayer& active = client->GetActivePlayer();
    // The count is read on each call, so a row past the end of a smaller team yields no player;
    // the -1 from before Setup fails here too.
    if (index < 0 || index >= active.RelativeTeamPlayerCount(relation))
        return nullptr;
    return active.RelativeTeamPlayer(index, relation);
}

Entity* ScoreWindowTeamMemberPanel::Hero() const
{
    const Entity* player = Player();
    return player != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
}

// Turns the relative team into the match's team index, then looks up the seat at this row's index
// on it. It does not ask for a player entity, so a seat can be found while Player() is null.
const PlayerSlot* ScoreWindowTeamMemberPanel::Slot() const
{
    WorldClient* client = Client();
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    if (world == nullptr)
        return nullptr;
    const WorldClientActivePlayer& active = client->GetActivePlayer();
    if (index < 0 || index >= active.RelativeTeamPlayerCount(relation))
        return nullptr;
    const int32_t teamIndex = active.RelativeTeamIndex(relation);
    if (teamIndex == -1)
        return nullptr;
    const PlayerSlots& slots = world->GetPlayerSlots();
    const int32_t slotIndex = slots.FindSlotIndexOnTeam(teamIndex, index);
    if (slotIndex == -1 || !ASSERT_AS(slotIndex >= 0 && slotIndex < slots.Count(), "IsIndexValid(i)"))
        return nullptr;
    return &slots.Slot(slotIndex);
}

bool ScoreWindowTeamMemberPanel::IsActivePlayer() const
{
    const Entity* player = Player();
    WorldClient* client = Client();
    // A player was found, so Player() has already passed through a client and the pointer needs no
    // test of its own.
    return relation == WorldClientActivePlayer::kOwnTeam && player != nullptr &&
           player->IPlayer()->playerIndex == client->GetActivePlayer().PlayerIndex();
}

bool ScoreWindowTeamMemberPanel::IsComputerPlayer() const
{
    const PlayerSlot* slot = Slot();
    return slot != nullptr && slot->IsOccupiedWithAi();
}

int64_t ScoreWindowTeamMemberPanel::HumanAccountId() const
{
    // A computer seat has no account: nothing is read for it.
    const PlayerSlot* slot = Slot();
    // 0 stands for no account, and the mute methods test for it before they use the id.
    return slot != nullptr && slot->IsOccupiedWithHuman() ? slot->HumanDetails().accountId : 0;
}

bool ScoreWindowTeamMemberPanel::IsChatMuted() const
{
    WorldClient* client = Client();
    const int64_t accountId = HumanAccountId();
    const IgnoreList* ignoreList = client != nullptr ? client->GetIgnoreList() : nullptr;
    return accountId != 0 && ignoreList != nullptr && ignoreList->IsIgnored(accountId);
}

bool ScoreWindowTeamMemberPanel::IsVoiceMuted() const
{
    WorldClient* client = Client();
    const int64_t accountId = HumanAccountId();
    // A nonzero account came from a seat found through the client, so client is not null once the
    // first test holds.
    return accountId != 0 && client->GetVoiceChat().IsTeamMemberBlocked(accountId);
}

float ScoreWindowTeamMemberPanel::StatisticValue(WorldStatisticType statistic) const
{
    const Entity* player = Player();
    if (statistic == WorldStatisticType::Invalid || player == nullptr)
        return 0.0f;
    // The player found above implies a client with a world, so the chain is not tested again.
    return Client()->GetWorld()->Statistics().GetPlayerValue(player->IPlayer()->playerIndex, statistic);
}

// Without a hero the answer is false, which makes IsShown turn the overlay on.
bool ScoreWindowTeamMemberPanel::IsHeroDetected() const
{
    const Entity* hero = Hero();
    return hero != nullptr && Client()->GetActivePlayer().IsUnitDetected(hero);
}

// The row needs a hero to be shown. For a mute button the order of the tests counts: the other
// team's voice button is refused before the computer test, so the debug switch can't bring it
// back. What remains is shown for everyone but the active player.
bool ScoreWindowTeamMemberPanel::IsShown(const Window& window) const
{
    if (&window == this)
        return Hero() != nullptr;
    if (&window == &overlay)
        return !IsHeroDetected();
    const bool isMuteButton = &window == &muteTextButton || &window == &muteVoiceButton;
    if (!isMuteButton)
        return false;
    // Voice chat is the own team's.
    if (&window == &muteVoiceButton && relation == WorldClientActivePlayer::kOtherTeam)
        return false;
    if (IsComputerPlayer())
        return IsDebugSwitchOn(&DebugHudTestState::showComputerMuteButtons);
    return !IsActivePlayer();
}

bool ScoreWindowTeamMemberPanel::IsMuted(const Window& window) const
{
    const bool isVoice = &window == &muteVoiceButton;
    if (!ASSERT_AS(isVoice || &window == &muteTextButton, "false"))
        return false;
    // A computer seat has no account to look up, so its state comes from the debug switch alone.
    if (IsComputerPlayer())
        return IsDebugSwitchOn(&DebugHudTestState::showComputersAsMuted);
    return isVoice ? IsVoiceMuted() : IsChatMuted();
}

void ScoreWindowTeamMemberPanel::PressMute(Button& button, ButtonPressType)
{
    const bool isVoice = &button == &muteVoiceButton;
    if (!ASSERT_AS(isVoice || &button == &muteTextButton, "false"))
        return;
    // The switches only change what is drawn: a computer seat has no account to mute.
    const int64_t accountId = HumanAccountId();
    WorldClient* client = Client();
    if (accountId == 0 || client == nullptr)
        return;
    if (isVoice)
    {
        // Writes the opposite of the state just read. The row keeps no copy, so the button shows
        // the change when IsMuted next asks the voice chat.
        client->GetVoiceChat().SetIsTeamMemberBlocked(accountId, !IsVoiceMuted());
        return;
    }
    IgnoreList* ignoreList = client->GetIgnoreList();
    if (ignoreList == nullptr)
        return;
    // Chat muting lives in the ignore list: a press removes an account that is on it and adds one
    // that is not.
    if (IsChatMuted())
        ignoreList->RemoveAccountToIgnore(accountId);
    else
        ignoreList->AddAccountToIgnore(accountId);
}
