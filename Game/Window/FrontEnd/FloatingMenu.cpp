/*
 * Shows a context menu at the cursor for a player, good, chat session or hero, offering the
 * actions that fit the subject. Each OpenFor method resets the state, stores its subject and calls
 * Open, which builds the action list, sizes the menu and hands the actions to a fixed set of
 * buttons. The list is built once per opening and not refreshed while the menu stays open. Escape,
 * a press outside, the mouse wheel or a chosen action hides the menu. The fields cleared by Reset
 * describe the current subject, and both the list builders and the actions depend on them.
 */
#include "Game/Window/FrontEnd/FloatingMenu.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/MouseWheelEvent.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Core/IgnoreList.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorParty.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamAccount.h"
#include "Game/Twitch/Twitch.h"
#include "Game/WorldClient/WorldClientVoiceTalkers.h"

FloatingMenu::FloatingMenu()
    : ScreenPanel(kWindowName, menuDef)
{
    // The menu's place follows the cursor it opened at, never a layout of its own.
    menuDef.isLayoutSetByCode = true;
    // All buttons are created and attached once; Open only changes their actions and visibility,
    // so opening the menu adds no windows.
    for (FloatingMenuButton& button : buttons)
    {
        button.SetMenu(this);
        button.SetVisible(false);
        AddChild(button);
    }
    SetVisible(false);
}

FloatingMenu::~FloatingMenu()
{
    // Detached in reverse order of attachment, before the members are destroyed.
    for (int32_t i = kButtonCount - 1; i >= 0; --i)
        RemoveChild(buttons[i]);
}

// Every opener calls this first, because each fills only the fields of its own subject; a skipped
// reset would leave, say, the last player's account behind a good.
void FloatingMenu::Reset()
{
    cursor = Point();
    subject = FloatingMenuSubject::None;
    accountId = 0;
    good = Qor::Good();
    twitchMemberName.Clear();
    chatContext = Qor::ChatContext::Invalid;
    chatSessionId = 0;
    heroId.Clear();
    heroDefIndex = -1;
    // Must be cleared together with heroId, or HeroDefIndex would answer for the previous hero.
    isHeroDefIndexLookedUp = false;
    pendingAssetIdGoodName.Clear();
}

void FloatingMenu::OpenForPlayer(const Point& at, FloatingMenuSubject playerSubject, uint64_t playerAccountId)
{
    Reset();
    subject = playerSubject;
    accountId = playerAccountId;
    Open(at);
}

// shownGood must not refer to the menu's own good, which Reset empties before the copy is made.
void FloatingMenu::OpenForGood(const Point& at, FloatingMenuSubject goodSubject, const Qor::Good& shownGood)
{
    Reset();
    subject = goodSubject;
    good = shownGood;
    Open(at);
}

void FloatingMenu::OpenForChatSession(const Point& at, Qor::ChatContext context, uint64_t sessionId)
{
    Reset();
    subject = FloatingMenuSubject::ChatSession;
    chatContext = context;
    chatSessionId = sessionId;
    // The session's id is stored as the account too, so code that reads accountId works on the
    // session's id.
    accountId = sessionId;
    Open(at);
}

void FloatingMenu::OpenForTwitchChatMember(const Point& at, const char* memberName, uint64_t memberAccountId)
{
    Reset();
    subject = FloatingMenuSubject::TwitchChatMember;
    if (memberName != nullptr)
        twitchMemberName.Append(memberName);
    accountId = memberAccountId;
    Open(at);
}

void FloatingMenu::OpenForHero(const Point& at, const char* heroDefName)
{
    Reset();
    subject = FloatingMenuSubject::Hero;
    heroId.SetName(heroDefName != nullptr ? heroDefName : "");
    Open(at);
}

bool FloatingMenu::IsActionEnabled(FloatingMenuAction) const
{
    return false;
}

void FloatingMenu::ExecuteAction(FloatingMenuAction)
{
}

void FloatingMenu::GetWikiLink(DynamicString& link) const
{
    link.Clear();
}

// Looks the hero up on first use and keeps the answer until Reset. A failed lookup is kept too: -1
// is returned again without another search, even if the definition system appears in the meantime.
int32_t FloatingMenu::HeroDefIndex() const
{
    if (!isHeroDefIndexLookedUp)
    {
        isHeroDefIndexLookedUp = true;
        heroDefIndex = g_entityDefSystem != nullptr ? g_entityDefSystem->FindDefIndex(heroId.GetName()) : -1;
    }
    return heroDefIndex;
}

// The order matters: the action count decides the menu's area, and the menu's width and the
// buttons' visibility decide the buttons' layout.
void FloatingMenu::Open(const Point& at)
{
    cursor = at;
    const ActionList list = BuildActionList();
    actionCount = list.Count();
    // A subject without actions, such as a hero whose definition is not found, opens nothing and
    // hides a menu still shown from before.
    if (actionCount == 0)
    {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    LayoutMenu();
    for (int32_t i = 0; i < kButtonCount; ++i)
    {
        // With three actions, buttons 0 to 2 take them in list order; the remaining buttons get
        // Invalid and are hidden, so no action from an earlier opening lingers.
        const bool isListed = i < actionCount;
        buttons[i].SetAction(isListed ? list[i] : FloatingMenuAction::Invalid);
        buttons[i].SetVisible(isListed);
    }
    LayoutButtons();
}

// Places the menu from the stored cursor, the number of actions and the parent's area; without a
// parent there is no area to place it in.
void FloatingMenu::LayoutMenu()
{
    if (Parent() == nullptr)
        return;
    SetArea(menuDef.MenuArea(cursor, actionCount, LayoutScale(), ParentArea()));
}

void FloatingMenu::LayoutButtons()
{
    const float scale = LayoutScale();
    // Read from the menu's current area, so LayoutMenu has to run first.
    const int32_t menuPixelWidth = Area().right - Area().left;
    for (int32_t i = 0; i < kButtonCount; ++i)
    {
        if (!buttons[i].IsVisible())
            continue;
        // ButtonArea gives edges, while the layout wants margins and a size: edges left 4, top 30,
        // right 104, bottom 50 become margins 4 and 30 and a size of 100 by 20.
        const Rect units = menuDef.ButtonArea(i, menuPixelWidth, scale);
        WindowLayout layout;
        layout.isValid = true;
        layout.anchors = WindowAnchors(WindowAnchors::Sides::TopLeft);
        layout.margins.left = units.left;
        layout.margins.top = units.top;
        layout.size = Point(units.right - units.left, units.bottom - units.top);
        buttons[i].ApplyLayout(layout);
    }
}

// Must be called again after menuDef.buttonStyle changes, as each button holds its own copy.
void FloatingMenu::CopyButtonStyle()
{
    for (FloatingMenuButton& button : buttons)
        button.GetDef().style = menuDef.buttonStyle;
}

void FloatingMenu::OnParentAreaChanged()
{
    ScreenPanel::OnParentAreaChanged();
    // A hidden menu is skipped, since Open lays it out afresh with the parent's area of that
    // moment.
    if (IsVisible())
    {
        LayoutMenu();
        LayoutButtons();
    }
}

bool FloatingMenu::OnKeyPressedAnywhere(const WindowKeyEvent& event)
{
    // Escape counts as handled only if it closes the menu; with the menu hidden it is left to
    // others.
    if (event.keyEvent.key != KeyboardKey::Escape || !IsVisible())
        return false;
    SetVisible(false);
    return true;
}

bool FloatingMenu::PreviewMouseButtonPressed(const MouseButtonEvent& event)
{
    if (IsVisible() && !Area().Contains(event.Cursor()))
        SetVisible(false);
    // The press is not claimed even when it closes the menu, so the same click can still act on
    // what lies under it.
    return false;
}

void FloatingMenu::OnMouseWheelMovedBefore(const MouseWheelEvent&)
{
    if (IsVisible())
        SetVisible(false);
}

void FloatingMenu::OnButtonPressed(FloatingMenuAction action)
{
    // The menu is hidden first, and Reset comes last because ExecuteAction still needs the
    // subject's fields. Resetting earlier would leave the action without its account, good or
    // hero.
    SetVisible(false);
    ExecuteAction(action);
    Reset();
}

void FloatingMenu::OnSignal(QorSignal& signal)
{
    // The asset-id reply prepares the market page of "SellOnMarket", which the actions own.
    if (signal.Type() == QorSignalType::GoodAssetIdReceived)
        return;
    // No other signal is expected here, so each one is reported.
    ASSERT_AS(false, "false");
}

bool FloatingMenu::IsLocalUser(uint64_t id) const
{
    // A user id of 0 means that no user is known, so account 0 never counts as the local user,
    // even when Steam also returns 0.
    return g_steam != nullptr && g_steam->GetUserId() != 0 && id == g_steam->GetUserId();
}

bool FloatingMenu::IsSteamFriend(uint64_t id) const
{
    return g_steam != nullptr && g_steam->GetFriendsManager().ContainsFriend(id);
}

// The order of the pushes is the order of the buttons from the first on. Only the fields stored by
// the opener and the state of the services at this moment are consulted.
FloatingMenu::ActionList FloatingMenu::BuildActionList() const
{
    ActionList list;
    using Subject = FloatingMenuSubject;
    switch (subject)
    {
    case Subject::ChannelMember:
    case Subject::Player:
        AddProfileBlock(list);
        AddSocialBlock(list);
        AddIgnoreBlock(list);
        AddWarningBlock(list);
        break;
    case Subject::Friend:
        AddFriendActions(list);
        break;
    case Subject::PartyMember:
        AddPartyMemberActions(list);
        break;
    case Subject::ChatSession:
        AddChatSessionActions(list);
        break;
    case Subject::OwnedGood:
        AddOwnedGoodActions(list);
        break;
    case Subject::Good:
        list.PushBack(FloatingMenuAction::InspectGood);
        list.PushBack(FloatingMenuAction::OpenWikiLink);
        break;
    case Subject::TwitchChatMember:
        AddTwitchChatMemberActions(list);
        break;
    case Subject::Hero:
        // An unknown hero leaves the list empty, which keeps the menu closed.
        if (HeroDefIndex() >= 0)
        {
            list.PushBack(FloatingMenuAction::InspectHero);
            list.PushBack(FloatingMenuAction::TryHero);
            list.PushBack(FloatingMenuAction::OpenWikiLink);
        }
        break;
    case Subject::MatchPlayer:
        AddMatchPlayerActions(list);
        break;
    default:
        // A subject without a case, None included, is reported and gives an empty list.
        ASSERT_AS(false, "false");
        break;
    }
    return list;
}

void FloatingMenu::AddProfileBlock(ActionList& list) const
{
    list.PushBack(FloatingMenuAction::ViewGameProfile);
    list.PushBack(FloatingMenuAction::ViewSteamProfile);
}

// Adds nothing for the local user. A friend gets SendMessage and SendPartyInvite; a stranger gets
// SendPartyInvite and AddFriend, with SendMessage in front only if either side is a developer
// account of one of the two kinds.
void FloatingMenu::AddSocialBlock(ActionList& list) const
{
    if (IsLocalUser(accountId))
        return;
    const bool isFriend = IsSteamFriend(accountId);
    // Without Steam the local id is 0 and goes through the same developer tests.
    const uint64_t localId = g_steam != nullptr ? g_steam->GetUserId() : 0;
    const bool isDeveloperPair = SteamAccount::IsDeveloper(accountId) || SteamAccount::IsPsuedoDeveloper(accountId) ||
                                 SteamAccount::IsDeveloper(localId) || SteamAccount::IsPsuedoDeveloper(localId);
    if (isFriend || isDeveloperPair)
        list.PushBack(FloatingMenuAction::SendMessage);
    list.PushBack(FloatingMenuAction::SendPartyInvite);
    if (!isFriend)
        list.PushBack(FloatingMenuAction::AddFriend);
}

void FloatingMenu::AddIgnoreBlock(ActionList& list) const
{
    if (ignoreList == nullptr)
        return;
    // The ignore list takes signed ids, so the account id is converted once for all its queries.
    const int64_t id = static_cast<int64_t>(accountId);
    // At most one of the two actions is added, as they need opposite answers from IsIgnored.
    // Adding also requires a known account other than the player's own.
    if (accountId != 0 && !IsLocalUser(accountId) && !ignoreList->IsIgnored(id))
        list.PushBack(FloatingMenuAction::AddToIgnoreList);
    if (ignoreList->IsIgnored(id))
        list.PushBack(FloatingMenuAction::RemoveFromIgnoreList);
}

void FloatingMenu::AddWarningBlock(ActionList& list) const
{
    // Offered to moderators only, meaning a level above 0, and never against their own account.
    if (!IsLocalUser(accountId) && g_qorClient != nullptr && g_qorClient->Account().ModeratorLevel() > 0)
        list.PushBack(FloatingMenuAction::GivePlayerWarning);
}

void FloatingMenu::AddFriendActions(ActionList& list) const
{
    AddProfileBlock(list);
    if (!IsLocalUser(accountId))
    {
        list.PushBack(FloatingMenuAction::OpenTwitchStream);
        list.PushBack(FloatingMenuAction::SendMessage);
        if (g_qorParty != nullptr)
        {
            // The first party state that fits wins, so at most one party action is listed.
            // Creating a party comes before inviting, and suggesting a member is left to those in
            // a party who neither lead it nor may invite.
            if (g_qorParty->CanCreateParty())
                list.PushBack(FloatingMenuAction::CreatePartyAndSendPartyInvite);
            else if (g_qorParty->CanSendPartyInvite())
                list.PushBack(FloatingMenuAction::SendPartyInvite);
            else if (g_qorParty->IsInParty() && !g_qorParty->IsPartyLeader())
                list.PushBack(FloatingMenuAction::SuggestPartyMember);
        }
        list.PushBack(FloatingMenuAction::SendFriendRecruitment);
        list.PushBack(FloatingMenuAction::RemoveFriend);
    }
    AddIgnoreBlock(list);
    AddWarningBlock(list);
}

void FloatingMenu::AddPartyMemberActions(ActionList& list) const
{
    AddProfileBlock(list);
    const bool isSelf = IsLocalUser(accountId);
    if (!isSelf)
    {
        list.PushBack(FloatingMenuAction::SendMessage);
        list.PushBack(FloatingMenuAction::AddFriend);
    }
    if (g_qorParty != nullptr && g_qorParty->IsInParty() && g_qorParty->IsPartyLeader())
    {
        list.PushBack(FloatingMenuAction::KickPartyMember);
        list.PushBack(FloatingMenuAction::ChangePartyLeader);
    }
    // Leaving is offered only on the player's own entry.
    if (isSelf)
        list.PushBack(FloatingMenuAction::LeaveParty);
    AddIgnoreBlock(list);
    AddWarningBlock(list);
}

// Only a whisper has another player behind it, so it alone gets the profile actions; the other
// contexts offer just their way out. A context without a case is reported and adds nothing.
void FloatingMenu::AddChatSessionActions(ActionList& list) const
{
    switch (chatContext)
    {
    case Qor::ChatContext::Whisper:
        AddProfileBlock(list);
        list.PushBack(FloatingMenuAction::CloseWhisper);
        break;
    case Qor::ChatContext::Party:
        list.PushBack(FloatingMenuAction::LeaveParty);
        break;
    case Qor::ChatContext::Channel:
        list.PushBack(FloatingMenuAction::LeaveChannel);
        break;
    case Qor::ChatContext::Twitch:
        list.PushBack(FloatingMenuAction::LogoutTwitch);
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
}

void FloatingMenu::AddOwnedGoodActions(ActionList& list) const
{
    list.PushBack(FloatingMenuAction::InspectGood);
    // The kind of good adds at most one action between the common ones: a chest gives InspectGood,
    // UnlockChest, SellOnMarket and OpenWikiLink, while a kind without a case gives the other
    // three.
    switch (good.goodType)
    {
    case Qor::GoodType::HeroSkinRecipe:
        list.PushBack(FloatingMenuAction::CraftSkin);
        break;
    case Qor::GoodType::HeroGearRecipe:
        list.PushBack(FloatingMenuAction::CraftGear);
        break;
    case Qor::GoodType::Boost:
        list.PushBack(FloatingMenuAction::ActivateBoost);
        break;
    case Qor::GoodType::Bundle:
        list.PushBack(FloatingMenuAction::OpenBundle);
        break;
    case Qor::GoodType::Chest:
        list.PushBack(FloatingMenuAction::UnlockChest);
        break;
    case Qor::GoodType::LorePage:
        list.PushBack(FloatingMenuAction::CreateLoreBook);
        break;
    case Qor::GoodType::LoreBook:
        list.PushBack(FloatingMenuAction::ViewLoreBook);
        break;
    default:
        break;
    }
    list.PushBack(FloatingMenuAction::SellOnMarket);
    list.PushBack(FloatingMenuAction::OpenWikiLink);
}

void FloatingMenu::AddTwitchChatMemberActions(ActionList& list) const
{
    // Account 0 means that no game account is known for this chat member, so the profile and
    // social actions would have nobody to act on.
    if (accountId != 0)
    {
        AddProfileBlock(list);
        AddSocialBlock(list);
    }
    const char* streamerName = g_twitch != nullptr ? g_twitch->GetUserName() : "";
    // The names are compared without regard to case, so the logged-in streamer is not offered a
    // ban or timeout on their own name however it is written.
    if (StringCompareNoCase(twitchMemberName.GetBuffer(), streamerName != nullptr ? streamerName : "") != 0)
    {
        list.PushBack(FloatingMenuAction::TwitchBanMember);
        list.PushBack(FloatingMenuAction::TwitchTimeoutMember);
    }
}

void FloatingMenu::AddMatchPlayerActions(ActionList& list) const
{
    AddSocialBlock(list);
    const int64_t id = static_cast<int64_t>(accountId);
    // Muting applies to members of the voice team only; for anyone else, or without match voice,
    // the social actions stand alone. The current block state picks the one action that would
    // change it.
    if (matchVoice != nullptr && matchVoice->IsTeamMember(id))
        list.PushBack(matchVoice->IsTeamMemberBlocked(id) ? FloatingMenuAction::UnmutePlayer
                                                          : FloatingMenuAction::MutePlayer);
}
