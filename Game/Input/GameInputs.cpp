/*
 * Owns one input object per input id and builds each as the class its id needs: camera follow,
 * cursor, ability or plain input. Setup gives the inputs their default bindings and expects each
 * to come back through AddInput, which enters it in inputMap, the table behind GetInput; until
 * then GetInput gives null. Queries such as GetCameraStrafeDirections combine held keys with the
 * window, cursor and HUD state at the moment of the call. Preference changes and most watched
 * signals end in SyncInputsToPreferences, which updates the ability keys set to Preference.
 */
#include "Game/Input/GameInputs.h"

#include "Core/Input/InputSystem.h"
#include "Core/Math/Rect.h"
#include "Core/Render/Cursor.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Utility/Output.h"
#include "Core/Window/RootWindow.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Input/CameraFollowFriendlyHeroInput.h"
#include "Game/Input/Cursor/ContextSensitiveActionCursorInput.h"
#include "Game/Input/Cursor/HeroAttackMoveCursorInput.h"
#include "Game/Input/Cursor/HeroAttackOnlyCursorInput.h"
#include "Game/Input/Cursor/HeroMoveCursorInput.h"
#include "Game/Input/Cursor/PingCursorInput.h"
#include "Game/Input/GameInputDefaultBindings.h"
#include "Game/Input/GameInputGroup.h"
#include "Game/Input/InputBindingsFile.h"
#include "Game/Input/UseAbilityInput.h"
#include "Game/Steam/SteamCloudText.h"
#include "Game/Window/Hud/HudChatManagerInputs.h"
#include "Game/Window/Hud/HudInputs.h"
#include "Game/Window/Options/RebindKeysListBoxInputs.h"

// The constructor and destructor below leave this pointer alone; it has to be set and cleared
// apart from them.
GameInputs* g_gameInputs = nullptr;

namespace
{
using InputCheck = GameInput::Check;

// Both ends belong to the range. The test goes by enumeration order, so an id inserted between
// first and last becomes part of it.
bool IsGameInputIdWithin(GameInputId id, GameInputId first, GameInputId last)
{
    return static_cast<int32_t>(id) >= static_cast<int32_t>(first) &&
           static_cast<int32_t>(id) <= static_cast<int32_t>(last);
}

int32_t GameInputOffset(GameInputId id, GameInputId first)
{
    // Gives 0 for first itself and a negative number for an id before it, so callers check the
    // range beforehand.
    return static_cast<int32_t>(id) - static_cast<int32_t>(first);
}

// The check an input's action needs; None for the held states, the Debug group, and the ability
// and cursor inputs, whose presses their own classes act on.
InputCheck CheckOfGameInput(GameInputId id)
{
    using Id = GameInputId;
    // An id that is not listed falls to None and is treated like the held states, so a new id with
    // an action of its own needs a case here.
    switch (id)
    {
    case Id::ToggleCameraFollowHero:
    case Id::ResetCamera:
    case Id::ToggleOverrideCameraFollowWithSelection:
    case Id::TogglePaused:
    case Id::ToggleCinematicMode:
    case Id::OpenTeamChatEntry:
    case Id::OpenAllChatEntry:
    case Id::OpenTwitchChatEntry:
    case Id::OpenSteamChatEntry:
    case Id::OpenCombatLog:
    case Id::IncreaseSpecialAbilityLevel0:
    case Id::IncreaseSpecialAbilityLevel1:
    case Id::IncreaseSpecialAbilityLevel2:
    case Id::IncreaseSpecialAbilityLevel3:
    case Id::DropQuestItem:
    case Id::ToggleQuickGlyphPurchasePanel0:
    case Id::ToggleQuickGlyphPurchasePanel1:
    case Id::ToggleAlertPing:
    case Id::ToggleRetreatPing:
    case Id::ToggleHeroOverviewWindow:
    case Id::ToggleDeathSummaryWindow:
    case Id::PlayEmote:
        return InputCheck::Standard;
    case Id::ToggleSelectHeroOnlyMode:
    case Id::ToggleSelectNonHeroNonStructureOnlyMode:
    case Id::ToggleShopWindow:
        return InputCheck::Match;
    case Id::HeroAttack:
    case Id::HeroStop:
        return InputCheck::Hero;
    case Id::IncreaseRecordedGameSpeed:
    case Id::DecreaseRecordedGameSpeed:
    case Id::JumpRecordedGameBackSmall:
    case Id::JumpRecordedGameBackLarge:
    case Id::JumpRecordedGameForwardSmall:
    case Id::JumpRecordedGameForwardLarge:
        return InputCheck::Playback;
    case Id::ToggleEscapeMenu:
    case Id::ToggleFullScreen:
    case Id::ToggleVirtualFullScreen:
    case Id::SaveScreenShot:
    case Id::ToggleClipCursor:
    case Id::EscapeCurrentUiState:
    case Id::ToggleProfiling:
        return InputCheck::Unchecked;
    default:
        return InputCheck::None;
    }
}

// The index, ping type and step of the inputs that carry one.
void SetGameInputValues(GameInput& input)
{
    using Id = GameInputId;
    const Id id = input.GetId();
    // The index is the distance from the first id of the run: OpenTeamChatEntry gets 0 and
    // IncreaseSpecialAbilityLevel3 gets 3. Reordering the enumeration inside a run would change
    // the index its inputs carry.
    if (IsGameInputIdWithin(id, Id::OpenTeamChatEntry, Id::OpenCombatLog))
        input.index = GameInputOffset(id, Id::OpenTeamChatEntry);
    else if (IsGameInputIdWithin(id, Id::IncreaseSpecialAbilityLevel0, Id::IncreaseSpecialAbilityLevel3))
        input.index = GameInputOffset(id, Id::IncreaseSpecialAbilityLevel0);
    else if (IsGameInputIdWithin(id, Id::ToggleQuickGlyphPurchasePanel0, Id::ToggleQuickGlyphPurchasePanel1))
        input.index = GameInputOffset(id, Id::ToggleQuickGlyphPurchasePanel0);
    switch (id)
    {
    case Id::ToggleAlertPing:
    case Id::AlertPingCursor:
        input.pingType = WorldPingType::Alert;
        break;
    case Id::ToggleRetreatPing:
    case Id::RetreatPingCursor:
        input.pingType = WorldPingType::Retreat;
        break;
    // The sign of delta tells faster from slower and forward from back, and its size tells a small
    // jump from a large one.
    case Id::IncreaseRecordedGameSpeed:
        input.delta = 1;
        break;
    case Id::DecreaseRecordedGameSpeed:
        input.delta = -1;
        break;
    case Id::JumpRecordedGameBackSmall:
        input.delta = -100;
        break;
    case Id::JumpRecordedGameBackLarge:
        input.delta = -1000;
        break;
    case Id::JumpRecordedGameForwardSmall:
        input.delta = 100;
        break;
    case Id::JumpRecordedGameForwardLarge:
        input.delta = 1000;
        break;
    default:
        break;
    }
}

// The mouse-button inputs of the world view; null for every other id.
std::unique_ptr<GameInput> MakeCursorInput(GameInputId id)
{
    using Id = GameInputId;
    // Has to cover each id that IsCursorInputId accepts: the constructor stores the result without
    // a check and then dereferences it, so a null from here would crash.
    switch (id)
    {
    case Id::AlertPingCursor:
    case Id::RetreatPingCursor:
        return std::make_unique<PingCursorInput>(id);
    case Id::ContextSensitiveActionCursor:
        return std::make_unique<ContextSensitiveActionCursorInput>();
    case Id::HeroMoveCursor:
        return std::make_unique<HeroMoveCursorInput>();
    case Id::HeroAttackMoveCursor:
        return std::make_unique<HeroAttackMoveCursorInput>();
    case Id::HeroAttackOnlyCursor:
        return std::make_unique<HeroAttackOnlyCursorInput>();
    default:
        return nullptr;
    }
}

// The ability keys: their behaviour, where their ability comes from and its slot; null for every
// other id.
std::unique_ptr<UseAbilityInput> MakeUseAbilityInput(GameInputId id)
{
    using Id = GameInputId;
    using Behavoir = UseAbilityInputCastBehavoir;
    using Source = UseAbilityInput::Source;
    // A run of ability ids, both ends included, that share one behaviour and one source.
    struct Range
    {
        Id first;
        Id last;
        Behavoir castBehavoir;
        Source source;
    };
    // A key's slot is its distance from the first id of its row, so numbered ids must stay
    // consecutive: QuickCastItemAbility5 lies 5 past QuickCastItemAbility0 and gets slot 5. The
    // first row that contains the id decides.
    static constexpr Range kRanges[] = {
        {Id::UseSpecialAbility0, Id::UseSpecialAbility3, Behavoir::Preference, Source::SpecialAbility},
        {Id::UseRecallAbility, Id::UseRecallAbility, Behavoir::Normal, Source::RecallAbility},
        {Id::SmartCastSpecialAbility0, Id::SmartCastSpecialAbility3, Behavoir::Smart, Source::SpecialAbility},
        {Id::QuickCastSpecialAbility0, Id::QuickCastSpecialAbility3, Behavoir::Quick, Source::SpecialAbility},
        {Id::UseItemAbility0, Id::UseItemAbility7, Behavoir::Preference, Source::ItemButton},
        {Id::SmartCastItemAbility0, Id::SmartCastItemAbility7, Behavoir::Smart, Source::ItemButton},
        {Id::QuickCastItemAbility0, Id::QuickCastItemAbility7, Behavoir::Quick, Source::ItemButton},
        {Id::UseQuestItemAbility, Id::UseQuestItemAbility, Behavoir::Preference, Source::QuestItem},
        {Id::SmartCastQuestItemAbility, Id::SmartCastQuestItemAbility, Behavoir::Smart, Source::QuestItem},
        {Id::QuickCastQuestItemAbility, Id::QuickCastQuestItemAbility, Behavoir::Quick, Source::QuestItem},
        {Id::UseQuestRewardItemAbility, Id::UseQuestRewardItemAbility, Behavoir::Preference, Source::QuestRewardItem},
        {Id::SmartCastQuestRewardItemAbility, Id::SmartCastQuestRewardItemAbility, Behavoir::Smart,
         Source::QuestRewardItem},
        {Id::QuickCastQuestRewardItemAbility, Id::QuickCastQuestRewardItemAbility, Behavoir::Quick,
         Source::QuestRewardItem},
        {Id::UseGlyphAbility0, Id::UseGlyphAbility1, Behavoir::Preference, Source::GlyphButton},
        {Id::SmartCastGlyphAbility0, Id::SmartCastGlyphAbility1, Behavoir::Smart, Source::GlyphButton},
        {Id::QuickCastGlyphAbility0, Id::QuickCastGlyphAbility1, Behavoir::Quick, Source::GlyphButton},
    };
    for (const Range& range : kRanges)
    {
        if (!IsGameInputIdWithin(id, range.first, range.last))
            continue;
        // The recall, quest item and quest reward sources have one ability each and therefore no
        // slot, which -1 stands for.
        const bool hasIndex = range.source == Source::SpecialAbility || range.source == Source::ItemButton ||
                              range.source == Source::GlyphButton;
        return std::make_unique<UseAbilityInput>(id, range.castBehavoir, range.source,
                                                 hasIndex ? GameInputOffset(id, range.first) : -1);
    }
    return nullptr;
}

bool IsCursorInputId(GameInputId id)
{
    using Id = GameInputId;
    // Guards the casts in GetCursorInput, so an id accepted here must be built as a class derived
    // from CursorInput. The range covers the context action, move, attack-move and attack-only
    // cursors.
    return id == Id::AlertPingCursor || id == Id::RetreatPingCursor ||
           IsGameInputIdWithin(id, Id::ContextSensitiveActionCursor, Id::HeroAttackOnlyCursor);
}

bool ToleratesShift(GameInputId id)
{
    using Id = GameInputId;
    // The camera part is a range in enumeration order, so an id placed between strafe left and
    // crane up also gets the Shift mask from the constructor.
    return IsGameInputIdWithin(id, Id::IsCameraStrafeLeftActive, Id::IsCameraCraneUpActive) || id == Id::HeroAttack ||
           id == Id::HeroStop;
}

void SetupGameInputDefaults(GameInput& input, GameInputs& owner)
{
    // The defaults table is looked up by id, and its count picks the SetupInput overload: none,
    // two full mappings, or one binding taken apart by device.
    const GameInputDefaultBindings& defaults = GameInputDefaultBindings::Of(input.GetId());
    if (defaults.count == 0)
    {
        input.SetupInput(owner);
        return;
    }
    // Two bindings are passed as whole mappings, so they may differ in device and modifiers. A
    // count other than 0 or 2 uses bindings[0] alone.
    if (defaults.count == 2)
    {
        input.SetupInput(owner, defaults.bindings[0].ToMapping(), defaults.bindings[1].ToMapping());
        return;
    }
    const GameInputDefaultBinding& binding = defaults.bindings[0];
    // One value field holds an axis, a button or a key, and the device tells which enumeration to
    // cast it to. What is neither axis nor button is taken as a key.
    switch (binding.device)
    {
    case InputDeviceType::MouseAxis:
        input.SetupInput(owner, static_cast<MouseAxis>(binding.value));
        break;
    case InputDeviceType::MouseButton:
        if (binding.modifiers == InputModifiers::None)
            input.SetupInput(owner, static_cast<MouseButton>(binding.value));
        else
            input.SetupInput(owner, static_cast<MouseButton>(binding.value), binding.modifiers);
        break;
    default:
        input.SetupInput(owner, static_cast<KeyboardKey>(binding.value), binding.modifiers);
        break;
    }
}
} // namespace

// preferences gets a reference to this object while it is still being built. That works because
// its constructor just stores the reference and calls nothing on it.
GameInputs::GameInputs(WorldClient* worldClient)
    : worldClient(worldClient)
    , preferences(*this)
{
    for (int32_t i = 0; i < kGameInputIdCount; ++i)
    {
        const GameInputId id = static_cast<GameInputId>(i);
        // Stays null until AddInput enters the input; Setup reports the entries that are still
        // null afterwards.
        inputMap[i] = nullptr;
        if (IsGameInputIdWithin(id, GameInputId::IsCameraFollowFriendlyHero0Active,
                                GameInputId::IsCameraFollowFriendlyHero4Active))
        {
            inputs[i] = std::make_unique<CameraFollowFriendlyHeroInput>(
                id, GameInputOffset(id, GameInputId::IsCameraFollowFriendlyHero0Active));
        }
        else if (IsCursorInputId(id))
        {
            inputs[i] = MakeCursorInput(id);
        }
        else if (std::unique_ptr<UseAbilityInput> abilityInput = MakeUseAbilityInput(id))
        {
            // The raw pointer is taken before the move, which leaves abilityInput null. inputs
            // owns the object and abilityInputs merely refers to it, so the two must not outlive
            // each other.
            abilityInputs[i] = abilityInput.get();
            inputs[i] = std::move(abilityInput);
        }
        else
        {
            // The two cursor axes are the plain inputs that are not buttons, and IsInputDown
            // therefore answers false for them.
            const bool isCursorAxis = id == GameInputId::MouseX || id == GameInputId::MouseY;
            inputs[i] = std::make_unique<GameInput>(id, isCursorAxis ? InputType::Absolute : InputType::Button,
                                                    CheckOfGameInput(id));
        }
        SetGameInputValues(*inputs[i]);
        if (ToleratesShift(id))
            inputs[i]->SetModifierMask(InputModifiers::Shift);
    }
    // Has to be filled before Setup runs, because AddInput asks this list which inputs to keep out
    // of the input system.
    for (GameInputId id : GetInputIds(GameInputGroup::Debug))
        debugInputIds.PushBack(id);
    // Watching starts last, when all inputs exist, because OnSignal reaches into them without
    // checking for null.
    WatchSignals({GameSignalType::UnitRemoved, GameSignalType::AbilitySetChanged,
                  GameSignalType::ActivePlayerHeroChanged, GameSignalType::PlayerItemsChanged});
}

GameInputs::~GameInputs()
{
    // Done first, so that no signal reaches OnSignal while the inputs it uses are being destroyed.
    StopWatchingSignals();
    // Members go in reverse order of their ids, each out of the input system it joined first.
    for (int32_t i = kGameInputIdCount - 1; i >= 0; --i)
    {
        // The system remembered by AddInput is used and not g_inputSystem, which may have changed
        // by now. Removal comes before the reset, since the system was handed a raw pointer.
        if (registeredInputSystem != nullptr && inputs[i] != nullptr)
            registeredInputSystem->RemoveInput(inputs[i].get());
        inputs[i].reset();
    }
}

void GameInputs::OnPreferencesChanged()
{
    // The inputs are synced before the list refreshes, so that the list does not show their state
    // from before the change.
    SyncInputsToPreferences();
    if (targets.rebindKeysListBox != nullptr)
        targets.rebindKeysListBox->Refresh();
}

void GameInputs::SyncInputsToPreferences()
{
    OUTPUT_PRINT("GameInputs::SyncInputsToPreferences...");
    for (UseAbilityInput* abilityInput : abilityInputs)
    {
        // A null slot is an id that is no ability key. Smart, Quick and Normal keys keep their
        // fixed behaviour. GetCastBehavoir has to go on answering Preference after a sync, or
        // later changes would pass the key by.
        if (abilityInput != nullptr && abilityInput->GetCastBehavoir() == UseAbilityInputCastBehavoir::Preference)
            abilityInput->SyncToPreferences(preferences);
    }
}

UseAbilityInput* GameInputs::GetUseAbilityInput(GameInputId id) const
{
    const int32_t index = static_cast<int32_t>(id);
    // Both tables are indexed by id, so the range check of inputMap serves for abilityInputs too.
    // A valid id that is no ability key gives null without an assert.
    if (!ASSERT_AS(inputMap.IsIndexValid(index), "inputMap.IsIndexValid(id)"))
        return nullptr;
    return abilityInputs[index];
}

void GameInputs::Setup()
{
    // SetupInput gets this object as its owner so that the input can register through AddInput.
    // The second loop then names each id for which that did not happen.
    for (const std::unique_ptr<GameInput>& input : inputs)
        SetupGameInputDefaults(*input, *this);
    for (int32_t i = 0; i < kGameInputIdCount; ++i)
    {
        if (inputMap[i] == nullptr)
            REPORT_ERROR("SetupInput not called for %s", ToString(static_cast<GameInputId>(i)));
    }
}

void GameInputs::AddInput(GameInput* input)
{
    if (!ASSERT(input != NULL))
        return;
    // Debug inputs skip the input system but are still entered in inputMap below, so GetInput
    // finds them. Without an input system the others are treated the same way.
    if (!IsDebugInput(input->GetId()) && g_inputSystem != nullptr)
    {
        // All inputs must join the same system, because the destructor removes them from the one
        // remembered here.
        ASSERT(registeredInputSystem == nullptr || registeredInputSystem == g_inputSystem);
        registeredInputSystem = g_inputSystem;
        g_inputSystem->AddInput(input);
    }
    const int32_t index = static_cast<int32_t>(input->GetId());
    if (!ASSERT_AS(inputMap.IsIndexValid(index), "inputMap.IsIndexValid(input->GetId())"))
        return;
    // The input entered first under an id keeps the entry; a second one asserts and does not
    // replace it.
    if (!ASSERT_AS(inputMap[index] == nullptr, "inputMap.At(input->GetId()) == NULL"))
        return;
    inputMap[index] = input;
}

GameInput* GameInputs::GetInput(GameInputId id) const
{
    const int32_t index = static_cast<int32_t>(id);
    if (!ASSERT_AS(inputMap.IsIndexValid(index), "inputMap.IsIndexValid(id)"))
        return nullptr;
    // Null for a valid id that AddInput has not entered yet, so callers have to test the result.
    return inputMap[index];
}

CameraFollowFriendlyHeroInput* GameInputs::GetCameraFollowFriendlyHeroInput(int32_t index) const
{
    if (!ASSERT_AS(index >= 0 && index < kFriendlyHeroFollowCount, "false"))
        return nullptr;
    // The constructor builds this class for the ids from hero 0 to hero 4, which is what makes the
    // cast below valid; the index limit must not reach past them. Reading inputs instead of
    // inputMap makes this work before Setup as well.
    const int32_t id = static_cast<int32_t>(GameInputId::IsCameraFollowFriendlyHero0Active) + index;
    return static_cast<CameraFollowFriendlyHeroInput*>(inputs[id].get());
}

CursorInput* GameInputs::GetCursorInput(GameInputId id) const
{
    if (!ASSERT_AS(IsCursorInputId(id), "IsCursorInputId(id)"))
        return nullptr;
    return static_cast<CursorInput*>(inputs[static_cast<int32_t>(id)].get());
}

void GameInputs::UpdateCursorInputs()
{
    // These casts rely on the pairing of id and class in MakeCursorInput and have to change with
    // it. The three ids pass IsCursorInputId, so GetCursorInput does not refuse them.
    static_cast<HeroMoveCursorInput*>(GetCursorInput(GameInputId::HeroMoveCursor))->UpdateHeldMove();
    for (GameInputId id : {GameInputId::AlertPingCursor, GameInputId::RetreatPingCursor})
        static_cast<PingCursorInput*>(GetCursorInput(id))->UpdateController();
}

bool GameInputs::IsInputDown(GameInputId id) const
{
    const GameInput* input = GetInput(id);
    // An id outside the map, an input not yet registered and an axis all count as not down.
    return input != nullptr && input->GetInputType() == InputType::Button && input->IsDown();
}

bool GameInputs::IsChatEntryOpen() const
{
    // Without a HUD or a chat manager no entry can be open, so the held keys keep working.
    HudChatManagerInputs* chat = targets.hud != nullptr ? targets.hud->GetChatManager() : nullptr;
    return chat != nullptr && chat->IsAnyTextEntryOpen();
}

GameInputs::CameraStrafeDirections GameInputs::GetCameraStrafeDirections() const
{
    CameraStrafeDirections directions;
    // A modal dialog stops both the keys and the scrolling at the window's edges, whereas an open
    // chat entry stops the keys alone, as they are needed for typing.
    if (g_rootWindow != nullptr && g_rootWindow->TopModalDialog() != nullptr)
        return directions;
    if (!IsChatEntryOpen())
    {
        // With both keys of an axis held, left wins over right and up over down. The axes are
        // separate, so left and up together move diagonally.
        if (IsInputDown(GameInputId::IsCameraStrafeLeftActive))
            directions.left = true;
        else if (IsInputDown(GameInputId::IsCameraStrafeRightActive))
            directions.right = true;
        if (IsInputDown(GameInputId::IsCameraStrafeUpActive))
            directions.up = true;
        else if (IsInputDown(GameInputId::IsCameraStrafeDownActive))
            directions.down = true;
    }
    // Edge scrolling counts as on while there are no settings to ask.
    const bool isEdgeScrolling = g_gameSettings == nullptr || g_gameSettings->enableEdgeScrolling.GetValue();
    // The device's window stands for its readiness: without one there is no screen to scroll at.
    const bool isDeviceReady = g_renderDevice != nullptr && g_renderDevice->HasWindowHandle();
    // Only a cursor over the window stands at its edges: one that left it, or was never over it (a
    // window without a pointer, as offscreen), last seen at an edge must not scroll on for good.
    const bool isCursorOverWindow = g_inputSystem != nullptr && g_inputSystem->IsCursorOverWindow();
    if (isDeviceReady && isEdgeScrolling && isCursorOverWindow && g_rootWindow != nullptr && g_cursor != nullptr)
    {
        int32_t x = 0;
        int32_t y = 0;
        g_cursor->GetPosition(x, y);
        const Rect& area = g_rootWindow->Area();
        // The margin is a share of the window's size, not a fixed width. With a share of 0.01, for
        // example, a window from 0 to 1920 would get 19.2 pixels, so x = 19 scrolls left and x =
        // 20 does not.
        const float marginX = kEdgeScrollMargin * static_cast<float>(area.right - area.left);
        const float marginY = kEdgeScrollMargin * static_cast<float>(area.bottom - area.top);
        const float cursorX = static_cast<float>(x);
        const float cursorY = static_cast<float>(y);
        // The edges add to what the keys have set and clear nothing: the left key held with the
        // cursor at the right edge gives left and right together.
        if (cursorX <= static_cast<float>(area.left) + marginX)
            directions.left = true;
        else if (cursorX >= static_cast<float>(area.right) - marginX)
            directions.right = true;
        if (cursorY <= static_cast<float>(area.top) + marginY)
            directions.up = true;
        else if (cursorY >= static_cast<float>(area.bottom) - marginY)
            directions.down = true;
    }
    return directions;
}

UnitSelectionMode GameInputs::GetUnitSelectionMode() const
{
    // Without a world or a HUD there is no mode to modify, so nothing is filtered.
    if (worldClient == nullptr || targets.hud == nullptr)
        return UnitSelectionMode::All;
    const UnitSelectionMode hudMode = targets.hud->GetUnitSelectionMode();
    const bool heroesOnly = IsInputDown(GameInputId::IsSelectHeroOnlyActive);
    const bool nonHeroesOnly = IsInputDown(GameInputId::IsSelectNonHeroNonStructureOnlyActive);
    // Equal means neither key or both are held; both cancel each other out, and the HUD's mode
    // stands.
    if (heroesOnly == nonHeroesOnly)
        return hudMode;
    const UnitSelectionMode held =
        heroesOnly ? UnitSelectionMode::HeroOnly : UnitSelectionMode::NonHeroNonStructureOnly;
    // A held key inverts its own mode. With the HUD at All, the hero key gives HeroOnly; with the
    // HUD already at HeroOnly, the same key gives All until it is released.
    return hudMode == held ? UnitSelectionMode::All : held;
}

int32_t GameInputs::GetChatHistoryToShow() const
{
    // While the player types, the keys held for a history are part of the text, so none is shown.
    if (IsChatEntryOpen())
        return -1;
    // The order of these tests is the precedence when several keys are held: general, Twitch,
    // Steam, then the combat log. The numbers name the history and do not follow that order, so 1
    // is tested last; -1 means none.
    if (IsInputDown(GameInputId::IsShowGeneralChatHistoryActive))
        return 0;
    if (IsInputDown(GameInputId::IsShowTwitchChatHistoryActive))
        return 2;
    if (IsInputDown(GameInputId::IsShowSteamChatHistoryActive))
        return 3;
    if (IsInputDown(GameInputId::IsShowCombatLogHistoryActive))
        return 1;
    return -1;
}

bool GameInputs::IsAltWithoutShiftDown() const
{
    if (g_inputSystem == nullptr || !g_inputSystem->IsAltDown())
        return false;
    InputModifiers modifiers;
    g_inputSystem->GetModifiers(modifiers);
    // Shift is the one modifier that rules Alt out: Alt alone and Alt with Control give true, Alt
    // with Shift gives false.
    return !modifiers.HasShift();
}

bool GameInputs::IsCameraPitchAdjustDown() const
{
    return IsInputDown(GameInputId::IsCameraPitchAdjustActive);
}

bool GameInputs::IsDebugInput(GameInputId id) const
{
    return debugInputIds.Contains(id);
}

void GameInputs::OnSignal(const GameSignal& signal)
{
    switch (signal.Type())
    {
    case GameSignalType::UnitRemoved:
        if (signal.entity != nullptr)
        {
            // These cursor inputs are told to let go of the unit before it is gone, so they do not
            // act on it later. Another cursor input that remembers a unit has to join this list.
            for (GameInputId id : {GameInputId::AlertPingCursor, GameInputId::RetreatPingCursor,
                                   GameInputId::ContextSensitiveActionCursor})
                GetCursorInput(id)->ForgetUnit(*signal.entity);
        }
        break;
    case GameSignalType::AbilitySetChanged:
    case GameSignalType::ActivePlayerHeroChanged:
    case GameSignalType::PlayerItemsChanged:
        // After each of these changes a key may stand for another ability, so its behaviour has to
        // be looked up again under the new ability.
        SyncInputsToPreferences();
        break;
    default:
        // The cases must match the list given to WatchSignals in the constructor; a type watched
        // there without a case here ends in this assert.
        ASSERT(false);
        break;
    }
}

void GameInputs::LoadMappings()
{
    DynamicString text;
    ReadSteamCloudText(InputBindingsFile::kFileName, text);
    // Apply is called whatever the read left in text, so judging an empty or malformed text is up
    // to Apply.
    InputBindingsFile::Apply(*this, text);
}

void GameInputs::SaveMappings() const
{
    // Uses the same file name as LoadMappings, so what is saved here is what the next load
    // applies.
    WriteSteamCloudText(InputBindingsFile::kFileName, InputBindingsFile::ToJson(*this));
}

void GameInputs::RestoreDefaultMappings()
{
    // Replaces the bindings in memory alone. The saved file keeps the old ones until SaveMappings
    // is called, and the casting preferences are not touched.
    for (const std::unique_ptr<GameInput>& input : inputs)
    {
        if (input != nullptr)
            input->Mappings() = input->DefaultMappings();
    }
}

void GameInputs::ValidateMappings() const
{
    for (const std::unique_ptr<GameInput>& input : inputs)
    {
        // This is a check without a repair: a mapping that does not fit its input's type asserts
        // and stays as it is.
        if (input != nullptr)
            ASSERT_AS(input->Mappings().DoesMatchInputType(input->GetInputType()),
                      "mappings.DoesMatchInputType(inputType)");
    }
}
