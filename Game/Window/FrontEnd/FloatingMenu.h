// The front end's context menu ("FloatingMenu", definition "FrontEnd-FloatingMenu"): opened at the
// cursor for a player, a good, a chat tab, a streaming-chat member or a hero, it stacks one button
// per action that fits the subject (at most 35). It lays itself out from its definition (upwards
// when it would pass the parent's bottom, pushed left at its right edge) and again whenever the
// parent's area changes while it shows. It closes on Escape (handled), on a press outside it (passed
// on), on the mouse wheel, and after a button was pressed, which runs the action and then forgets
// the subject. Whether an action is enabled and what it does are the two virtual operations, which
// here enable nothing and do nothing. It watches the online service's asset-id replies. Main thread
// only.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Qor/Generated/Good.h"
#include "Game/Qor/QorSlot.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/Window/FrontEnd/FloatingMenuAction.h"
#include "Game/Window/FrontEnd/FloatingMenuButton.h"
#include "Game/Window/FrontEnd/FloatingMenuDef.h"
#include "Game/Window/FrontEnd/FloatingMenuSubject.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class IgnoreList;
class WorldClientVoiceTalkers;

class FloatingMenu : public ScreenPanel, public QorSlot
{
public:
    static constexpr const char* kWindowName = "FloatingMenu";
    static constexpr int32_t kButtonCount = kFloatingMenuActionCount;
    using ActionList = FixedVector<FloatingMenuAction, kButtonCount>;

    FloatingMenu();
    ~FloatingMenu() override;
    FloatingMenu(const FloatingMenu&) = delete;
    FloatingMenu& operator=(const FloatingMenu&) = delete;

    // Subject ChannelMember, Friend, PartyMember, Player or MatchPlayer, for the account.
    void OpenForPlayer(const Point& cursor, FloatingMenuSubject subject, uint64_t accountId);
    // Subject OwnedGood or Good.
    void OpenForGood(const Point& cursor, FloatingMenuSubject subject, const Qor::Good& good);
    // The id is the whisper partner's account id or the channel's id; it is the account id too.
    void OpenForChatSession(const Point& cursor, Qor::ChatContext chatContext, uint64_t chatSessionId);
    // accountId: 0 for a member the online service does not know.
    void OpenForTwitchChatMember(const Point& cursor, const char* memberName, uint64_t accountId);
    void OpenForHero(const Point& cursor, const char* heroDefName);
    // Forgets the subject; the visibility stays as it is.
    void Reset();

    // Whether the action's button may be pressed, and what pressing it does (after the menu closed,
    // before the subject is forgotten). Here nothing is enabled and nothing is done.
    virtual bool IsActionEnabled(FloatingMenuAction action) const;
    virtual void ExecuteAction(FloatingMenuAction action);
    // The subject's page of the encyclopedia, shown on the card of "OpenWikiLink"; none here.
    virtual void GetWikiLink(DynamicString& link) const;

    // The match's team voice, which the mute actions ask about; null outside a match or without a
    // client world. Not owned.
    void SetMatchVoice(const WorldClientVoiceTalkers* voice) { matchVoice = voice; }
    // The user's ignore list, which the ignore actions ask about; null lists neither. Not owned.
    void SetIgnoreList(const IgnoreList* list) { ignoreList = list; }

    // The actions for the subject now held, in the menu's order.
    ActionList BuildActionList() const;
    // A pressed button's action: the menu closes, the action runs and the subject is forgotten.
    void OnButtonPressed(FloatingMenuAction action);

    FloatingMenuDef& GetMenuDef() { return menuDef; }
    const FloatingMenuDef& GetMenuDef() const { return menuDef; }
    FloatingMenuButton& GetButton(int32_t index) { return buttons[index]; }
    const FloatingMenuButton& GetButton(int32_t index) const { return buttons[index]; }
    int32_t GetActionCount() const { return actionCount; }

    const Point& GetCursor() const { return cursor; }
    FloatingMenuSubject GetSubject() const { return subject; }
    uint64_t GetAccountId() const { return accountId; }
    const Qor::Good& GetGood() const { return good; }
    const char* GetTwitchMemberName() const { return twitchMemberName.GetBuffer(); }
    Qor::ChatContext GetChatContext() const { return chatContext; }
    uint64_t GetChatSessionId() const { return chatSessionId; }
    const EntityDefId& GetHeroId() const { return heroId; }
    // The hero's definition index, looked up (without regard to case) once per subject; -1 when
    // it names none.
    int32_t HeroDefIndex() const;
    DynamicString& PendingAssetIdGoodName() { return pendingAssetIdGoodName; }

    // Laid out again while it shows.
    void OnParentAreaChanged() override;
    // Escape closes a shown menu and is handled.
    bool OnKeyPressedAnywhere(const WindowKeyEvent& event) override;
    // Seen before the other windows: a press outside a shown menu closes it and goes on.
    bool PreviewMouseButtonPressed(const MouseButtonEvent& event) override;
    void OnMouseWheelMovedBefore(const MouseWheelEvent& event) override;

    // QorSlot: the asset-id replies belong to the actions; any other signal is reported.
    void OnSignal(QorSignal& signal) override;

private:
    // Copies the button style into every button after each read.
    class MenuDef final : public FloatingMenuDef
    {
    public:
        explicit MenuDef(FloatingMenu& owner_)
            : owner(owner_)
        {
        }
        void OnLoaded() override { owner.CopyButtonStyle(); }

    private:
        FloatingMenu& owner;
    };

    void CopyButtonStyle();
    void Open(const Point& cursor);
    void LayoutMenu();
    void LayoutButtons();
    bool IsLocalUser(uint64_t id) const;
    bool IsSteamFriend(uint64_t id) const;
    void AddProfileBlock(ActionList& list) const;
    void AddSocialBlock(ActionList& list) const;
    void AddIgnoreBlock(ActionList& list) const;
    void AddWarningBlock(ActionList& list) const;
    void AddFriendActions(ActionList& list) const;
    void AddPartyMemberActions(ActionList& list) const;
    void AddChatSessionActions(ActionList& list) const;
    void AddOwnedGoodActions(ActionList& list) const;
    void AddTwitchChatMemberActions(ActionList& list) const;
    void AddMatchPlayerActions(ActionList& list) const;

    MenuDef menuDef{*this};
    FloatingMenuButton buttons[kButtonCount];
    int32_t actionCount = 0;
    const WorldClientVoiceTalkers* matchVoice = nullptr;
    const IgnoreList* ignoreList = nullptr;

    Point cursor;
    FloatingMenuSubject subject = FloatingMenuSubject::None;
    uint64_t accountId = 0;
    Qor::Good good;
    DynamicString twitchMemberName;
    Qor::ChatContext chatContext = Qor::ChatContext::Invalid;
    uint64_t chatSessionId = 0;
    EntityDefId heroId;
    mutable int32_t heroDefIndex = -1;
    mutable bool isHeroDefIndexLookedUp = false;
    DynamicString pendingAssetIdGoodName;
};
