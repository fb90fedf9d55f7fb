#include "Fuzz/FuzzWindowDefinitions.h"

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Window/DisplayFadeDef.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowDefSystem.h"
#include "Core/Window/WindowLayout.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Game/Debug/DebugOverlayWindowDef.h"
#include "Game/Input/Feedback/InputFeedbackDef.h"
#include "Game/Input/GameInputStrings.h"
#include "Game/Render/SplashScreen.h"
#include "Game/UserInterface/AbilityResourceBarDef.h"
#include "Game/Window/FrontEnd/AccountWarningAlertDialogDef.h"
#include "Game/Window/FrontEnd/AccountWarningAppealDialogDef.h"
#include "Game/Window/FrontEnd/FrontEndDef.h"
#include "Game/Window/FrontEnd/FrontEndPanelDef.h"
#include "Game/Window/FrontEnd/InGamePanelDef.h"
#include "Game/Window/FrontEnd/LanPanelDef.h"
#include "Game/Window/FrontEnd/LoadingScreen/LoadPanel.h"
#include "Game/Window/FrontEnd/MenuDialogDef.h"
#include "Game/Window/FrontEnd/MessageDialog.h"
#include "Game/Window/FrontEnd/QuitMatchDialogDef.h"
#include "Game/Window/FrontEnd/SurrenderButtonDef.h"
#include "Game/Window/FrontEnd/TimerBarPanelDef.h"
#include "Game/Window/Hud/AbilityUseWindowDef.h"
#include "Game/Window/Hud/ActiveBuffsWindow.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindowDef.h"
#include "Game/Window/Hud/Chat/HudChatManagerDef.h"
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryWindow.h"
#include "Game/Window/Hud/GameEventLogWindow/GameEventLogWindowDef.h"
#include "Game/Window/Hud/GameLengthWindow.h"
#include "Game/Window/Hud/GoldSummaryWindow.h"
#include "Game/Window/Hud/HeroBottomBar/AbilityLevelBarDef.h"
#include "Game/Window/Hud/HeroBottomBar/HeroAbilityBar.h"
#include "Game/Window/Hud/HeroBottomBar/HeroBottomBar.h"
#include "Game/Window/Hud/HeroBottomBar/HeroHealthAndResourceWindow.h"
#include "Game/Window/Hud/HeroBottomBar/HeroQuestItemPanel.h"
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelsPanel.h"
#include "Game/Window/Hud/HeroBottomBar/QuestItemButtonSharedDef.h"
#include "Game/Window/Hud/HeroBottomBar/QuickGlyphPurchasePanel.h"
#include "Game/Window/Hud/HeroBottomBar/UpgradeGlyphButtonsPanel.h"
#include "Game/Window/Hud/HeroBottomBar/UseGlyphAbilityButtonSharedDef.h"
#include "Game/Window/Hud/HeroDamageWindowDef.h"
#include "Game/Window/Hud/HeroInventoryWindow/InventoryWindow.h"
#include "Game/Window/Hud/HeroStatusWindow/HeroStatusWindow.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/HudDef.h"
#include "Game/Window/Hud/InputFeedbackWindowDef.h"
#include "Game/Window/Hud/ItemBarDef.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertsWindowDef.h"
#include "Game/Window/Hud/MiniMapWindow/MiniMapWindow.h"
#include "Game/Window/Hud/PauseWindowDef.h"
#include "Game/Window/Hud/Ping/PingCommandWindow.h"
#include "Game/Window/Hud/Playback/PlaybackBottomBarDef.h"
#include "Game/Window/Hud/Playback/PlaybackChangeSpeedButtonDef.h"
#include "Game/Window/Hud/Playback/PlaybackHeroWindowDef.h"
#include "Game/Window/Hud/Playback/PlaybackPauseToggleButtonDef.h"
#include "Game/Window/Hud/Playback/PlaybackSeekingWindowDef.h"
#include "Game/Window/Hud/Playback/PlaybackTimeWindowDef.h"
#include "Game/Window/Hud/Playback/PlaybackTimelineBarDef.h"
#include "Game/Window/Hud/QuestWindow/QuestWindow.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowDef.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanel.h"
#include "Game/Window/Hud/SurrenderVoteWindow/SurrenderVoteWindow.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamMemberStatusWindowSharedDef.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamScoreLabelDef.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamStatusWindowDef.h"
#include "Game/Window/Hud/TopBar/HudTopBarTeamPanel.h"
#include "Game/Window/Hud/TryHeroPanel/TryHeroPanel.h"
#include "Game/Window/Hud/UseAbilityButtonSharedDef.h"
#include "Game/Window/InfoCard/GameInfoCardDef.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/MainViewWindow/MainViewWindowDef.h"
#include "Game/Window/Options/KeybindChangeMappingDialog.h"
#include "Game/Window/Options/OptionsDialog.h"
#include "Game/Window/Screen/MultiLayoutScreenPanelDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenCheckBoxButtonDef.h"
#include "Game/Window/Screen/ScreenComboBoxDef.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenLibrary.h"
#include "Game/Window/Screen/ScreenListBoxDef.h"
#include "Game/Window/Screen/ScreenModalDialogDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"
#include "Game/Window/Screen/ScreenSlider.h"
#include "Game/Window/Screen/ScreenTextEntryDef.h"
#include "Game/Window/Screen/ScreenToggleBox.h"
#include "Game/Window/Screen/ScreenToggleButtonDef.h"
#include "Game/Window/Screen/SimpleCardScreenPanelDef.h"
#include "Game/Window/UiTips/UiTipsDef.h"
#include "Support/DetachedShopWindowDef.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace
{
// What the windows' definitions are made of: a layout, a fade and a font.
class FuzzWindowDef : public WindowDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("layout", layout);
        io.Object("fade", fade);
        io.Object("font", font);
    }

    WindowLayout layout;
    DisplayFadeDef fade;
    FontRef font;
};

// A window's definition that an owner reads as an object of its own (the look shared by a bar's
// ability buttons, the buffs window's, the clock's), read here as a whole file.
template <typename Def>
class FuzzObjectDef : public WindowDef
{
public:
    explicit FuzzObjectDef(Def& def)
        : def(def)
    {
    }
    void Read(Archive& archive) override { def.Read(archive); }
    void Write(Archive& archive) override { def.Write(archive); }

    Def& def;
};

// A team window's definition with its score label, read as a definition of its own.
class FuzzTeamStatusWindowDef : public WindowDef
{
public:
    FuzzTeamStatusWindowDef() { window.hasTeamScoreLabel = true; }
    void Read(Archive& archive) override { window.Read(archive); }
    void Write(Archive& archive) override { window.Write(archive); }

    ScreenLabelDef label;
    TeamScoreLabelDef scoreLabel{label};
    TeamStatusWindowDef window{scoreLabel};
};

// The bar look of an ability resource, read as a definition of its own.
class FuzzAbilityResourceBarDef : public WindowDef
{
public:
    void Read(Archive& archive) override { bar.Read(archive); }
    void Write(Archive& archive) override { bar.Write(archive); }

    AbilityResourceBarDef bar;
};

// The glyph buttons' shared cards, read as a definition of their own.
class FuzzUseGlyphAbilityButtonSharedDef : public WindowDef
{
public:
    void Read(Archive& archive) override { shared.Read(archive); }
    void Write(Archive& archive) override { shared.Write(archive); }

    UseGlyphAbilityButtonSharedDef shared;
};

bool IsStretchedHorizontally(WindowAnchors::Sides sides)
{
    using Sides = WindowAnchors::Sides;
    return sides == Sides::LeftRight || sides == Sides::LeftTopRight || sides == Sides::LeftRightBottom ||
           sides == Sides::TopRightBottom || sides == Sides::All;
}

bool IsStretchedVertically(WindowAnchors::Sides sides)
{
    using Sides = WindowAnchors::Sides;
    return sides == Sides::TopBottom || sides == Sides::LeftTopBottom || sides == Sides::LeftRightBottom ||
           sides == Sides::TopRightBottom || sides == Sides::All;
}

void CheckLayout(const WindowLayout& layout)
{
    const Rect parents[] = {Rect(0, 0, 1920, 1080), Rect(-50, 30, 70, 40),
                            Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX)};
    const float scales[] = {1.0f, 0.5f, 1.75f};
    for (const Rect& parent : parents)
    {
        for (float scale : scales)
        {
            const Rect area = layout.CalculateArea(parent, scale);
            if (IsStretchedHorizontally(layout.anchors.sides))
                FUZZ_CHECK(area.left <= area.right);
            if (IsStretchedVertically(layout.anchors.sides))
                FUZZ_CHECK(area.top <= area.bottom);
            const Rect shrunk = layout.margins.ShrinkRect(parent, scale);
            FUZZ_CHECK(shrunk.left <= shrunk.right && shrunk.top <= shrunk.bottom);
        }
    }
    WindowLayout reread;
    if (CheckBinaryReread([&](Archive& archive) { const_cast<WindowLayout&>(layout).Write(archive); },
                          [&](Archive& archive) { reread.Read(archive); }))
        FUZZ_CHECK(reread == layout);
}

void CheckFade(const DisplayFadeDef& fade)
{
    for (float elapsed : {0.0f, fade.displayDuration, fade.displayDuration + 0.5f * fade.fadeDuration, 1.0e6f})
    {
        const float alpha = fade.Alpha(elapsed);
        FUZZ_CHECK(alpha != alpha || (alpha >= 0.0f && alpha <= 1.0f));
    }
}
// Every entry of the feedback definition is there and keeps its fields through a rewrite.
void CheckFeedback(InputFeedbackDef& feedback)
{
    InputFeedbackDef reread;
    if (!CheckBinaryReread([&](Archive& archive) { feedback.Write(archive); },
                           [&](Archive& archive) { reread.Read(archive); }))
        return;
    for (int32_t i = 0; i < kInputFeedbackIdCount; ++i)
    {
        const InputFeedbackId id = static_cast<InputFeedbackId>(i);
        const InputFeedbackEntry* entry = feedback.GetEntry(id);
        const InputFeedbackEntry* again = reread.GetEntry(id);
        if (!FUZZ_CHECK(entry != nullptr && again != nullptr))
            return;
        FUZZ_CHECK(entry->context == again->context);
        FUZZ_CHECK(std::strcmp(entry->string.GetId(), again->string.GetId()) == 0);
        FUZZ_CHECK(std::strcmp(entry->sound.GetName(), again->sound.GetName()) == 0);
        FUZZ_CHECK(entry->unitDialogType == again->unitDialogType);
    }
}

// The input strings keep every id through a rewrite, and whatever they hold, every binding has a
// terminated text without an assertion: each key, button and axis under each modifier combination.
void CheckInputStrings(GameInputStrings& strings)
{
    GameInputStrings reread;
    if (CheckBinaryReread([&](Archive& archive) { strings.Write(archive); },
                          [&](Archive& archive) { reread.Read(archive); }))
    {
        FUZZ_CHECK(std::strcmp(strings.noMappingText.GetId(), reread.noMappingText.GetId()) == 0);
        for (int32_t i = 0; i < kGameInputIdCount; ++i)
            FUZZ_CHECK(std::strcmp(strings.gameInputObjectStrings[i].desc.GetId(),
                                   reread.gameInputObjectStrings[i].desc.GetId()) == 0);
        for (int32_t i = 0; i < kKeyboardKeyCount; ++i)
            FUZZ_CHECK(std::strcmp(strings.keyboardKeyStrings[i].GetId(), reread.keyboardKeyStrings[i].GetId()) == 0);
    }
    const int32_t valueCounts[] = {kMouseButtonCount, kMouseAxisCount, kKeyboardKeyCount};
    DynamicString text;
    for (int32_t modifiers = InputModifiers::Invalid; modifiers < InputModifiers::kCount; ++modifiers)
    {
        for (int32_t device = 0; device < kInputDeviceTypeCount; ++device)
        {
            for (int32_t value = 0; value < valueCounts[device]; ++value)
            {
                InputMapping mapping;
                mapping.modifiers = InputModifiers(static_cast<InputModifiers::Value>(modifiers));
                mapping.device = static_cast<InputDeviceType>(device);
                mapping.mouseButton = static_cast<MouseButton>(value);
                mapping.mouseAxis = static_cast<MouseAxis>(value);
                mapping.key = static_cast<KeyboardKey>(value);
                FUZZ_CHECK(std::strlen(strings.GetMappingText(mapping, text)) == std::strlen(text.GetBuffer()));
            }
        }
    }
}
// The tips' definition keeps every tip's record and both looks through a rewrite, and its layouts
// place whatever they hold.
void CheckUiTips(UiTipsDef& tips)
{
    UiTipsDef reread;
    if (CheckBinaryReread([&](Archive& archive) { tips.Write(archive); },
                          [&](Archive& archive) { reread.Read(archive); }))
    {
        for (int32_t i = 0; i < kUiTipTypeCount; ++i)
        {
            FUZZ_CHECK(tips.tipDefs[i].isClickable == reread.tipDefs[i].isClickable);
            FUZZ_CHECK(tips.tipDefs[i].adjustMargins == reread.tipDefs[i].adjustMargins);
            FUZZ_CHECK(std::strcmp(tips.tipDefs[i].text.GetId(), reread.tipDefs[i].text.GetId()) == 0);
        }
        // A layout left unread is written as nothing a reader takes for a layout.
        if (tips.notClickableRenderData.textUnderlayLayout.isValid)
            FUZZ_CHECK(tips.notClickableRenderData.textUnderlayLayout ==
                       reread.notClickableRenderData.textUnderlayLayout);
    }
    for (const UiTipRenderData* looks : {&tips.clickableRenderData, &tips.notClickableRenderData})
    {
        for (const WindowLayout* layout :
             {&looks->textUnderlayLayout, &looks->textLayout, &looks->Arrow(UiTipArrowAnchor::Top).layout,
              &looks->Arrow(UiTipArrowAnchor::Bottom).layout})
        {
            if (layout->isValid)
                CheckLayout(*layout);
        }
    }
}

// Whatever the card's definition holds, no length that sizes a card is negative, a card of every
// kind of line measures to a size of zero or more at any scale, and a rewrite reads back the same.
void CheckInfoCard(GameInfoCardDef& card)
{
    const GameInfoCardRendererDef& def = card.rendererDef;
    for (int32_t length : {def.minLineWidth, def.multiLineTextWidth, def.sectionVerticalGap,
                           def.iconAndTextHorizontalGap, def.iconAndIconHorizontalGap, def.labelAndValueHorizontalGap,
                           def.iconSize.width, def.iconSize.height, def.dividerSize.width, def.dividerSize.height,
                           def.valueRangeSeperatorIconSize.width, def.valueRangeSeperatorIconSize.height})
        FUZZ_CHECK(length >= 0);
    for (int32_t i = 0; i < kGameInfoCardTitleTypeCount; ++i)
    {
        const GameInfoCardTitleDef& title = def.titleDefs[i];
        FUZZ_CHECK(title.lineHeight >= 0 && title.iconSize.width >= 0 && title.iconSize.height >= 0);
    }
    GameInfoCardRenderer renderer(card.rendererDef);
    for (float scale : {0.5f, 1.0f, 1.75f})
    {
        renderer.BeginRenderToNull(scale, scale);
        renderer.AddTitle(GameInfoCardTitleType::UnitWideIcon, nullptr, "a");
        renderer.BeginSection();
        renderer.AddLabelAndIcons("b", nullptr, nullptr, 2);
        renderer.AddDivider();
        renderer.AddSectionGap();
        renderer.EndRenderToNull();
        FUZZ_CHECK(renderer.GetWidestLine() >= 0 && renderer.GetTotalHeight() >= 0);
    }
    GameInfoCardDef reread;
    if (CheckBinaryReread([&](Archive& archive) { card.Write(archive); },
                          [&](Archive& archive) { reread.Read(archive); }))
    {
        FUZZ_CHECK(reread.layoutResolution == card.layoutResolution);
        FUZZ_CHECK(reread.rendererDef.contentMargins == def.contentMargins);
        FUZZ_CHECK(reread.rendererDef.multiLineTextWidth == def.multiLineTextWidth);
        FUZZ_CHECK(std::strcmp(reread.rendererDef.underlay.GetName(), def.underlay.GetName()) == 0);
    }
}
// Every library read once raised the one generation once, and a name of a read style finds the
// first style of that name.
void CheckScreenLibrary(ScreenLibrary& library)
{
    FUZZ_CHECK(library.Generation() == (library.buttons.IsLoaded() ? kScreenStyleComponentTypeCount : 0));
    const DynamicVector<ScreenLibraryStyle<ButtonStyleDef>>& styles = library.buttons.Styles();
    for (int32_t i = 0; i < styles.Count(); ++i)
    {
        int32_t first = 0;
        while (std::strcmp(styles[first].id.GetBuffer(), styles[i].id.GetBuffer()) != 0)
            ++first;
        FUZZ_CHECK(&library.buttons.FindStyle(styles[i].id.GetBuffer()) == &styles[first].style);
    }
}
// A styled text entry's, list box's and check box's definitions keep their layout, style name and
// text through a rewrite.
void CheckStyledWidgets(ScreenTextEntryDef& entry, ScreenListBoxDef& list, ScreenCheckBoxButtonDef& checkBox)
{
    ScreenCheckBoxButtonDef rereadCheckBox;
    if (CheckBinaryReread([&](Archive& archive) { checkBox.Write(archive); },
                          [&](Archive& archive) { rereadCheckBox.Read(archive); }))
    {
        FUZZ_CHECK(std::strcmp(rereadCheckBox.text.GetId(), checkBox.text.GetId()) == 0);
        FUZZ_CHECK(std::strcmp(rereadCheckBox.style.Name(), checkBox.style.Name()) == 0);
    }
    if (entry.layout.isValid)
        CheckLayout(entry.layout);
    ScreenTextEntryDef rereadEntry;
    if (CheckBinaryReread([&](Archive& archive) { entry.Write(archive); },
                          [&](Archive& archive) { rereadEntry.Read(archive); }))
    {
        FUZZ_CHECK(std::strcmp(rereadEntry.hintText.GetId(), entry.hintText.GetId()) == 0);
        FUZZ_CHECK(std::strcmp(rereadEntry.style.Name(), entry.style.Name()) == 0);
        if (entry.layout.isValid)
            FUZZ_CHECK(rereadEntry.layout == entry.layout);
    }
    ScreenListBoxDef rereadList;
    if (CheckBinaryReread([&](Archive& archive) { list.Write(archive); },
                          [&](Archive& archive) { rereadList.Read(archive); }))
        FUZZ_CHECK(std::strcmp(rereadList.style.Name(), list.style.Name()) == 0);
}

// A styled toggle box's definition, with or without its label and simple card, keeps its label
// and style through a rewrite.
void CheckToggleBox(ScreenToggleBox& toggleBox)
{
    ScreenToggleBoxDef& def = toggleBox.GetDef();
    ScreenToggleBoxDef reread;
    reread.hasLabel = def.hasLabel;
    reread.hasSimpleCardDef = def.hasSimpleCardDef;
    if (CheckBinaryReread([&](Archive& archive) { def.Write(archive); },
                          [&](Archive& archive) { reread.Read(archive); }))
    {
        FUZZ_CHECK(std::strcmp(reread.style.Name(), def.style.Name()) == 0);
        FUZZ_CHECK(std::strcmp(reread.labelText.GetId(), def.labelText.GetId()) == 0);
        FUZZ_CHECK(reread.labelWidth == def.labelWidth);
    }
}

// Whatever a styled slider's definition holds, with or without its label and text entry, its
// bounds and value are finite, the value lies between the bounds, its inner slider within 0 to 100,
// and a rewrite keeps the widths and bounds.
void CheckSlider(ScreenSlider& slider)
{
    const ScreenSliderDef& def = slider.GetDef();
    FUZZ_CHECK(std::isfinite(def.minValue) && std::isfinite(def.maxValue) && std::isfinite(def.defaultValue));
    const float low = def.minValue < def.maxValue ? def.minValue : def.maxValue;
    const float high = def.minValue < def.maxValue ? def.maxValue : def.minValue;
    FUZZ_CHECK(slider.Value() >= low && slider.Value() <= high);
    FUZZ_CHECK(slider.InnerSlider().Value() >= 0 && slider.InnerSlider().Value() <= 100);
    ScreenSlider again("Reread");
    again.SetHasLabel(def.hasLabel);
    again.SetHasTextEntry(def.hasTextEntry);
    if (CheckBinaryReread([&](Archive& archive) { slider.GetDef().Write(archive); },
                          [&](Archive& archive) { again.GetDef().Read(archive); }))
    {
        FUZZ_CHECK(again.GetDef().labelWidth == def.labelWidth);
        FUZZ_CHECK(again.GetDef().textEntryWidth == def.textEntryWidth);
        FUZZ_CHECK(again.GetDef().minValue == def.minValue && again.GetDef().maxValue == def.maxValue);
        FUZZ_CHECK(std::strcmp(again.InnerTextEntry().GetDef().style.Name(),
                               slider.InnerTextEntry().GetDef().style.Name()) == 0);
    }
}

// The main view's tolerances stay within their range whatever was read, and a rewrite reads back
// the same.
// The shared look of the ability buttons keeps its brush names, loop count and panels through a
// rewrite.
void CheckUseAbilityButtonShared(UseAbilityButtonSharedDef& shared)
{
    for (const WindowLayout* layout :
         {&shared.chargeCountLayout, &shared.resourcePanel.layout, &shared.resourcePanel.textLayout,
          &shared.hotkeyPanel.layout, &shared.hotkeyPanel.textLayout})
    {
        if (layout->isValid)
            CheckLayout(*layout);
    }
    UseAbilityButtonSharedDef reread;
    if (!CheckBinaryReread([&](Archive& archive) { shared.Write(archive); },
                           [&](Archive& archive) { reread.Read(archive); }))
        return;
    FUZZ_CHECK(reread.cooldownFinishedOverlayMaxLoopCount == shared.cooldownFinishedOverlayMaxLoopCount);
    FUZZ_CHECK(std::strcmp(reread.emptyAbilityUnderlay.GetName(), shared.emptyAbilityUnderlay.GetName()) == 0);
    FUZZ_CHECK(std::strcmp(reread.cooldownFinishedOverlay.GetName(), shared.cooldownFinishedOverlay.GetName()) == 0);
    FUZZ_CHECK(std::strcmp(reread.hotkeyPanel.underlay.GetName(), shared.hotkeyPanel.underlay.GetName()) == 0);
    for (int32_t i = 0; i < kAbilityResourceTypeCount; ++i)
        FUZZ_CHECK(std::strcmp(reread.resourcePanel.abilityResourceUnderlays[i].GetName(),
                               shared.resourcePanel.abilityResourceUnderlays[i].GetName()) == 0);
    if (shared.chargeCountLayout.isValid)
        FUZZ_CHECK(reread.chargeCountLayout == shared.chargeCountLayout);
}

// An ability resource's bar look names a listed resource or none, holds bar data only for a
// resource shown as a bar, and a rewrite reads back the same.
void CheckAbilityResourceBar(AbilityResourceBarDef& bar)
{
    const int32_t type = static_cast<int32_t>(bar.resourceType);
    FUZZ_CHECK(type >= -1 && type < kAbilityResourceTypeCount);
    if (!bar.HasBar())
        FUZZ_CHECK(!bar.barRenderData.barLayout.isValid);
    AbilityResourceBarDef reread;
    if (!CheckBinaryReread([&](Archive& archive) { bar.Write(archive); },
                           [&](Archive& archive) { reread.Read(archive); }))
        return;
    FUZZ_CHECK(reread.resourceType == bar.resourceType);
    FUZZ_CHECK(reread.barRenderData.endCapWidth == bar.barRenderData.endCapWidth);
}

// The team members' shared look holds alignments of the font style or -1, and keeps its resource
// bar offsets and colours through a rewrite; a team window keeps its decoration and its score
// label's card.
// A top bar team panel keeps its parts' underlays, the members' placement and the team windows'
// decorations through a rewrite.
void CheckTopBarTeamPanel(HudTopBarTeamPanel& panel)
{
    HudTopBarTeamPanel again("FuzzTopBarAgain", nullptr);
    if (!CheckBinaryReread([&](Archive& archive) { panel.GetTopBarDef().Write(archive); },
                           [&](Archive& archive) { again.GetTopBarDef().Read(archive); }))
        return;
    FUZZ_CHECK(std::strcmp(again.GetLeftEndCap().GetDef().underlay.GetName(),
                           panel.GetLeftEndCap().GetDef().underlay.GetName()) == 0);
    FUZZ_CHECK(again.GetMemberDefHolder().memberDef.stride == panel.GetMemberDefHolder().memberDef.stride);
    FUZZ_CHECK(std::strcmp(again.GetEnemyTeamStatusWindow().GetDef().decorationIcon.GetName(),
                           panel.GetEnemyTeamStatusWindow().GetDef().decorationIcon.GetName()) == 0);
}

void CheckTeamStatus(TeamMemberStatusWindowSharedDef& shared, FuzzTeamStatusWindowDef& team)
{
    for (const FontAlignment align : {shared.respawnTextFriendlyAlignOverride, shared.respawnTextEnemyAlignOverride})
        FUZZ_CHECK(static_cast<int32_t>(align) >= -1 && static_cast<int32_t>(align) < kFontAlignmentCount);
    TeamMemberStatusWindowSharedDef sharedAgain;
    if (CheckBinaryReread([&](Archive& archive) { shared.Write(archive); },
                          [&](Archive& archive) { sharedAgain.Read(archive); }))
    {
        for (int32_t i = 0; i < TeamMemberStatusWindowSharedDef::kAbilityResourceBarCount; ++i)
            FUZZ_CHECK(sharedAgain.abilityResourceBarOffsets[i] == shared.abilityResourceBarOffsets[i]);
        FUZZ_CHECK(sharedAgain.respawnTextEnemyAlignOverride == shared.respawnTextEnemyAlignOverride);
        // Compared bit for bit: a colour the file gave as no number stays one.
        FUZZ_CHECK(std::memcmp(&sharedAgain.respawnPortraitOverlayColor, &shared.respawnPortraitOverlayColor,
                               sizeof(Color)) == 0);
        // A rewrite reads as valid what was never read; the placement is what must stay.
        FUZZ_CHECK(sharedAgain.chattingIconLayout.margins == shared.chattingIconLayout.margins &&
                   sharedAgain.chattingIconLayout.size == shared.chattingIconLayout.size);
    }
    FuzzTeamStatusWindowDef teamAgain;
    if (!CheckBinaryReread([&](Archive& archive) { team.Write(archive); },
                           [&](Archive& archive) { teamAgain.Read(archive); }))
        return;
    FUZZ_CHECK(std::strcmp(teamAgain.window.decorationIcon.GetName(), team.window.decorationIcon.GetName()) == 0);
    FUZZ_CHECK(teamAgain.label.layout.anchors == team.label.layout.anchors &&
               teamAgain.label.layout.size == team.label.layout.size);
    FUZZ_CHECK(std::strcmp(teamAgain.scoreLabel.infoCardDef.name.GetId(), team.scoreLabel.infoCardDef.name.GetId()) ==
               0);
}

// The item bar's definition keeps its underlay, its buttons' common look and each button's own
// definition through a rewrite.
void CheckItemBar(ItemBarDef& bar, FixedArray<ScreenButtonDef, ItemBarDef::kButtonCount>& buttons)
{
    if (bar.layout.isValid)
        CheckLayout(bar.layout);
    FixedArray<ScreenButtonDef, ItemBarDef::kButtonCount> buttonsAgain;
    FixedArray<ScreenButtonDef*, ItemBarDef::kButtonCount> pointers;
    for (int32_t i = 0; i < ItemBarDef::kButtonCount; ++i)
        pointers[i] = &buttonsAgain[i];
    ItemBarDef reread(pointers);
    if (!CheckBinaryReread([&](Archive& archive) { bar.Write(archive); },
                           [&](Archive& archive) { reread.Read(archive); }))
        return;
    FUZZ_CHECK(std::strcmp(reread.underlay.GetName(), bar.underlay.GetName()) == 0);
    const UseItemButtonCommonDef& common = bar.useItemButtonCommon;
    FUZZ_CHECK(reread.useItemButtonCommon.cooldownFinishedOverlayMaxLoopCount ==
               common.cooldownFinishedOverlayMaxLoopCount);
    FUZZ_CHECK(std::strcmp(reread.useItemButtonCommon.emptyConsumableSlotBrushes.overlay.GetName(),
                           common.emptyConsumableSlotBrushes.overlay.GetName()) == 0);
    FUZZ_CHECK(std::strcmp(reread.useItemButtonCommon.disabledHotkeyPanel.underlay.GetName(),
                           common.disabledHotkeyPanel.underlay.GetName()) == 0);
    for (int32_t i = 0; i < ItemBarDef::kButtonCount; ++i)
    {
        FUZZ_CHECK(std::strcmp(buttonsAgain[i].style.Name(), buttons[i].style.Name()) == 0);
        if (buttons[i].layout.isValid)
            FUZZ_CHECK(buttonsAgain[i].layout == buttons[i].layout);
    }
}

// The hero ability bar's pieces: a level bar's layout places, the glyph cards keep their texts
// through a rewrite, and the level-up row, whatever its slide's length and offset, lays its buttons'
// panel out as a valid area at every step of a slide, keeping its values through a rewrite.
void CheckHeroBarPieces(AbilityLevelBarDef& levelBar, UseGlyphAbilityButtonSharedDef& glyphs,
                        IncreaseAbilityLevelsPanel& levelUps)
{
    if (levelBar.layout.isValid)
        CheckLayout(levelBar.layout);
    UseGlyphAbilityButtonSharedDef glyphsAgain;
    if (CheckBinaryReread([&](Archive& archive) { glyphs.Write(archive); },
                          [&](Archive& archive) { glyphsAgain.Read(archive); }))
    {
        FUZZ_CHECK(std::strcmp(glyphsAgain.emptyInfoCardDef.name.GetId(), glyphs.emptyInfoCardDef.name.GetId()) == 0);
        FUZZ_CHECK(std::strcmp(glyphsAgain.disabledByScriptInfoCardDef.desc.GetId(),
                               glyphs.disabledByScriptInfoCardDef.desc.GetId()) == 0);
    }
    IncreaseAbilityLevelsPanelDef& def = levelUps.GetPanelDef();
    if (!def.buttonsPanelOpenLayout.isValid)
        return;
    levelUps.SetArea(Rect(0, 0, 1920, 1080));
    for (bool open : {true, false, true})
    {
        levelUps.SetOpen(open);
        for (int32_t step = 0; step < 3; ++step)
        {
            // Without a client the row wants to close: every third step turns it back again.
            if (step == 1)
                levelUps.SetOpen(!levelUps.Slide().IsOpen());
            levelUps.Update(0.1f);
            const Rect& area = levelUps.ButtonsPanel().Area();
            FUZZ_CHECK(area.left <= area.right && area.top <= area.bottom);
        }
    }
    FixedArray<ScreenPanelDef, IncreaseAbilityLevelsPanelDef::kButtonCount> buttonsAgain;
    FixedArray<ScreenPanelDef*, IncreaseAbilityLevelsPanelDef::kButtonCount> pointers;
    for (int32_t i = 0; i < IncreaseAbilityLevelsPanelDef::kButtonCount; ++i)
    {
        buttonsAgain[i].omitUnderlayKey = true;
        pointers[i] = &buttonsAgain[i];
    }
    ScreenPanelDef buttonsPanelAgain;
    buttonsPanelAgain.isLayoutSetByCode = true;
    IncreaseAbilityLevelsPanelDef reread(buttonsPanelAgain, pointers);
    if (!CheckBinaryReread([&](Archive& archive) { def.Write(archive); },
                           [&](Archive& archive) { reread.Read(archive); }))
        return;
    FUZZ_CHECK(reread.animationDuration == def.animationDuration || def.animationDuration != def.animationDuration);
    FUZZ_CHECK(reread.closedVerticalOffset == def.closedVerticalOffset);
    FUZZ_CHECK(reread.buttonsPanelOpenLayout == def.buttonsPanelOpenLayout);
    FUZZ_CHECK(std::strcmp(reread.increaseAbilityLevelButtonSharedDef.cannotUpgradeIcon.GetName(),
                           def.increaseAbilityLevelButtonSharedDef.cannotUpgradeIcon.GetName()) == 0);
    FUZZ_CHECK(std::strcmp(reread.infoCardDef.titleFormat.GetId(), def.infoCardDef.titleFormat.GetId()) == 0);
}

// The hero's bars: every layout places, and a rewrite keeps each resource's look of both tables.
void CheckHeroHealthAndResource(HeroHealthAndResourceWindow& window)
{
    HeroHealthAndResourceWindowDef& def = window.GetWindowDef();
    for (const WindowLayout* layout :
         {&def.layout, &window.HealthBar().GetDef().layout, &window.SingleResourceBar().GetDef().layout,
          &window.DoubleResourceBar(0).GetDef().layout, &window.DoubleResourceBar(1).GetDef().layout})
    {
        if (layout->isValid)
            CheckLayout(*layout);
    }
    HeroHealthAndResourceWindow again(nullptr);
    if (!CheckBinaryReread([&](Archive& archive) { def.Write(archive); },
                           [&](Archive& archive) { again.GetWindowDef().Read(archive); }))
        return;
    HeroHealthAndResourceWindowDef& reread = again.GetWindowDef();
    for (int32_t i = 0; i < kAbilityResourceTypeCount; ++i)
    {
        FUZZ_CHECK(std::strcmp(reread.singleResourceBarRenderDatas.entries[i].underlay.GetName(),
                               def.singleResourceBarRenderDatas.entries[i].underlay.GetName()) == 0);
        FUZZ_CHECK(std::strcmp(reread.doubleResourceBarRenderDatas.entries[i].underlay.GetName(),
                               def.doubleResourceBarRenderDatas.entries[i].underlay.GetName()) == 0);
    }
    if (window.DoubleResourceBar(1).GetDef().layout.isValid)
        FUZZ_CHECK(again.DoubleResourceBar(1).GetDef().layout == window.DoubleResourceBar(1).GetDef().layout);
}

// The quick glyph panel: at most two open places a mode whatever was read, every layout places,
// the panel lays its buttons' panel out as a valid area for either slot through a slide, and a
// rewrite keeps the grid.
void CheckQuickGlyphPanel(QuickGlyphPurchasePanel& panel)
{
    QuickGlyphPurchasePanelDef& def = panel.GetPanelDef();
    FUZZ_CHECK(def.purchasePanelOpenLayouts.Count() <= QuickGlyphPurchasePanelDef::kMaxOpenLayoutCount);
    FUZZ_CHECK(def.upgradePanelOpenLayouts.Count() <= QuickGlyphPurchasePanelDef::kMaxOpenLayoutCount);
    for (const QuickGlyphPurchasePanelDef::OpenLayouts* layouts :
         {&def.purchasePanelOpenLayouts, &def.upgradePanelOpenLayouts})
    {
        for (const WindowLayout& layout : *layouts)
        {
            if (!layout.isValid)
                return;
            CheckLayout(layout);
        }
    }
    if (def.glyphButtonSharedDef.iconLayout.isValid)
        CheckLayout(def.glyphButtonSharedDef.iconLayout);
    panel.SetArea(Rect(0, 0, 1920, 1080));
    for (int32_t slot : {1, 0, -1})
    {
        panel.Open(slot);
        for (int32_t step = 0; step < 3; ++step)
        {
            if (step == 1)
                panel.Close(slot);
            panel.Update(0.1f);
            const Rect& area = panel.ButtonsPanel().Area();
            FUZZ_CHECK(area.left <= area.right && area.top <= area.bottom);
        }
        panel.Reset();
    }
    ScreenPanelDef buttonsAgain;
    ScreenPanelDef baseAgain;
    ScreenPanelDef upgradesAgain;
    buttonsAgain.isLayoutSetByCode = true;
    QuickGlyphPurchasePanelDef reread(buttonsAgain, baseAgain, upgradesAgain);
    if (!CheckBinaryReread([&](Archive& archive) { def.Write(archive); },
                           [&](Archive& archive) { reread.Read(archive); }))
        return;
    FUZZ_CHECK(reread.purchasePanelOpenLayouts.Count() == def.purchasePanelOpenLayouts.Count());
    FUZZ_CHECK(reread.glyphButtonSharedDef.maxGlyphsPerRow == def.glyphButtonSharedDef.maxGlyphsPerRow);
    FUZZ_CHECK(reread.glyphButtonSharedDef.stride == def.glyphButtonSharedDef.stride);
    FUZZ_CHECK(
        std::strcmp(reread.glyphButtonSharedDef.buttonStyle.Name(), def.glyphButtonSharedDef.buttonStyle.Name()) == 0);
}

// The glyph upgrade row lays its buttons' panel out as a valid area through its slides and keeps
// its card through a rewrite.
void CheckUpgradeGlyphRow(UpgradeGlyphButtonsPanel& row)
{
    UpgradeGlyphButtonsPanelDef& def = row.GetPanelDef();
    if (!def.buttonsPanelOpenLayout.isValid)
        return;
    CheckLayout(def.buttonsPanelOpenLayout);
    row.SetArea(Rect(0, 0, 1920, 1080));
    for (bool open : {true, false})
    {
        row.SetOpen(open);
        row.Update(0.1f);
        const Rect& area = row.ButtonsPanel().Area();
        FUZZ_CHECK(area.left <= area.right && area.top <= area.bottom);
    }
    FixedArray<ScreenPanelDef, UpgradeGlyphButtonsPanelDef::kButtonCount> buttonsAgain;
    FixedArray<ScreenPanelDef*, UpgradeGlyphButtonsPanelDef::kButtonCount> pointers;
    for (int32_t i = 0; i < UpgradeGlyphButtonsPanelDef::kButtonCount; ++i)
    {
        buttonsAgain[i].omitUnderlayKey = true;
        pointers[i] = &buttonsAgain[i];
    }
    ScreenPanelDef buttonsPanelAgain;
    buttonsPanelAgain.isLayoutSetByCode = true;
    UpgradeGlyphButtonsPanelDef reread(buttonsPanelAgain, pointers);
    if (CheckBinaryReread([&](Archive& archive) { def.Write(archive); },
                          [&](Archive& archive) { reread.Read(archive); }))
        FUZZ_CHECK(std::strcmp(reread.infoCardDef.name.GetId(), def.infoCardDef.name.GetId()) == 0);
}

void CheckMainView(MainViewWindowDef& mainView)
{
    FUZZ_CHECK(mainView.bandBoxTolerance >= 0 && mainView.bandBoxTolerance <= MainViewWindowDef::kMaxTolerance);
    FUZZ_CHECK(mainView.cameraRotateTolerance >= 0 &&
               mainView.cameraRotateTolerance <= MainViewWindowDef::kMaxTolerance);
    MainViewWindowDef reread;
    if (CheckBinaryReread([&](Archive& archive) { mainView.Write(archive); },
                          [&](Archive& archive) { reread.Read(archive); }))
    {
        FUZZ_CHECK(reread.bandBoxTolerance == mainView.bandBoxTolerance);
        FUZZ_CHECK(std::strcmp(reread.bandBoxBrush.GetName(), mainView.bandBoxBrush.GetName()) == 0);
    }
}

// The buffs window's limit stays within its 24 icons, and whatever the shared look holds its icons
// are placed inside the screen's numbers in the right order of edges and draw nothing without a
// unit; a rewrite keeps the limit, the stride and the brushes.
void CheckActiveBuffs(ActiveBuffsWindow& buffs)
{
    ActiveBuffsWindowDef& def = buffs.GetDef();
    FUZZ_CHECK(def.maxVisibleBuffCount >= 0 && def.maxVisibleBuffCount <= ActiveBuffsWindow::kIconCount);
    FUZZ_CHECK(def.buffWindow.stride >= -ActiveBuffWindowSharedDef::kMaxStride &&
               def.buffWindow.stride <= ActiveBuffWindowSharedDef::kMaxStride);
    for (const Rect& area : {Rect(0, 0, 1920, 1080), Rect(INT32_MAX - 8, INT32_MAX - 8, INT32_MAX, INT32_MAX)})
    {
        buffs.SetArea(area);
        buffs.RefreshLayoutRecursive();
        for (int32_t i = 0; i < ActiveBuffsWindow::kIconCount; ++i)
        {
            const Rect& icon = buffs.Icon(i).Area();
            FUZZ_CHECK(icon.left <= icon.right && icon.top <= icon.bottom);
            FUZZ_CHECK(!buffs.Icon(i).IsVisible());
        }
    }
    ActiveBuffsWindowDef reread;
    if (!CheckBinaryReread([&](Archive& archive) { def.Write(archive); },
                           [&](Archive& archive) { reread.Read(archive); }))
        return;
    FUZZ_CHECK(reread.maxVisibleBuffCount == def.maxVisibleBuffCount);
    FUZZ_CHECK(reread.buffWindow.stride == def.buffWindow.stride);
    FUZZ_CHECK(std::strcmp(reread.buffWindow.negativeOverlay.GetName(), def.buffWindow.negativeOverlay.GetName()) == 0);
}

// The clock's and the gold's layouts place whatever they hold, and a rewrite keeps their brushes.
// The quest window: a glow loop count its animation takes and at most five win icons, however the
// input reads.
void CheckQuestWindow(QuestWindow& window)
{
    FUZZ_CHECK(window.GetQuestWindowDef().questStartGlowLoopCount >= 0);
    FUZZ_CHECK(window.GetWinPanelSharedDef().icons.Count() <= QuestWinPanelSharedDef::kMaxIconCount);
    if (window.GetDef().layout.isValid)
        CheckLayout(window.GetDef().layout);
}

void CheckClockAndGold(GameLengthWindowDef& clock, GoldSummaryWindowDef& gold)
{
    for (const WindowLayout* layout : {&clock.layout, &clock.textLayout, &gold.textLayout, &gold.iconLayout})
    {
        if (layout->isValid)
            CheckLayout(*layout);
    }
    GameLengthWindowDef clockAgain;
    if (CheckBinaryReread([&](Archive& archive) { clock.Write(archive); },
                          [&](Archive& archive) { clockAgain.Read(archive); }))
        FUZZ_CHECK(std::strcmp(clockAgain.overlay.GetName(), clock.overlay.GetName()) == 0);
    GoldSummaryWindowDef goldAgain;
    if (CheckBinaryReread([&](Archive& archive) { gold.Write(archive); },
                          [&](Archive& archive) { goldAgain.Read(archive); }))
    {
        FUZZ_CHECK(std::strcmp(goldAgain.assetIcon.GetName(), gold.assetIcon.GetName()) == 0);
        FUZZ_CHECK(std::strcmp(goldAgain.underlay.GetName(), gold.underlay.GetName()) == 0);
    }
}

// A quest item panel places its two buttons inside the screen's numbers whatever its layouts hold,
// and a rewrite of its definition and of the buttons' shared look keeps the glow, the cards, the
// lifetime bar's colour and the key plate.
void CheckQuestItemPanel(HeroQuestItemPanel& panel, QuestItemButtonSharedDef& shared)
{
    for (const Rect& area : {Rect(0, 0, 1920, 1080), Rect(INT32_MAX - 8, INT32_MAX - 8, INT32_MAX, INT32_MAX)})
    {
        panel.SetArea(area);
        panel.RefreshLayoutRecursive();
        for (const Window* child : {static_cast<const Window*>(&panel.GetUseItemButton()),
                                    static_cast<const Window*>(&panel.GetDropQuestItemButton())})
        {
            const Rect& placed = child->Area();
            FUZZ_CHECK(placed.left <= placed.right && placed.top <= placed.bottom);
        }
    }
    QuestItemButtonSharedDef sharedAgain;
    HeroQuestItemPanel again(nullptr, sharedAgain, false);
    if (CheckBinaryReread([&](Archive& archive) { panel.GetPanelDef().Write(archive); },
                          [&](Archive& archive) { again.GetPanelDef().Read(archive); }))
    {
        FUZZ_CHECK(std::strcmp(again.GetPanelDef().itemPickUpGlowAnimation.GetName(),
                               panel.GetPanelDef().itemPickUpGlowAnimation.GetName()) == 0);
        FUZZ_CHECK(
            std::strcmp(
                again.GetUseItemButton().GetQuestButtonDef().infoCardDefWhenEmptyAsLastHitChallenge.name.GetId(),
                panel.GetUseItemButton().GetQuestButtonDef().infoCardDefWhenEmptyAsLastHitChallenge.name.GetId()) == 0);
        FUZZ_CHECK(std::strcmp(again.GetDropQuestItemButton().GetDef().simpleCardDef.desc.GetId(),
                               panel.GetDropQuestItemButton().GetDef().simpleCardDef.desc.GetId()) == 0);
    }
    if (CheckBinaryReread([&](Archive& archive) { shared.Write(archive); },
                          [&](Archive& archive) { sharedAgain.Read(archive); }))
    {
        const Color& colour = shared.durationBarColor;
        const Color& colourAgain = sharedAgain.durationBarColor;
        FUZZ_CHECK(colourAgain.r == colour.r && colourAgain.g == colour.g && colourAgain.b == colour.b &&
                   colourAgain.a == colour.a);
        FUZZ_CHECK(sharedAgain.cooldownRenderData.finishedOverlayMaxLoopCount ==
                   shared.cooldownRenderData.finishedOverlayMaxLoopCount);
        FUZZ_CHECK(std::strcmp(sharedAgain.hotKeyRenderData.underlay.GetName(),
                               shared.hotKeyRenderData.underlay.GetName()) == 0);
    }
}

// The hero ability bar places its buttons and rows inside the screen's numbers whatever its
// layouts hold, and a rewrite of its definition with its children's reads back the same.
void CheckHeroAbilityBar(HeroAbilityBar& bar)
{
    for (const Rect& area : {Rect(0, 0, 1920, 1080), Rect(INT32_MAX - 8, INT32_MAX - 8, INT32_MAX, INT32_MAX)})
    {
        bar.SetArea(area);
        bar.RefreshLayoutRecursive();
        for (const Window* child :
             {static_cast<const Window*>(&bar.GetHeroButton(0)), static_cast<const Window*>(&bar.GetGlyphButton(1)),
              static_cast<const Window*>(&bar.GetPassiveButton()), static_cast<const Window*>(&bar.GetHeroLevelBar(3))})
        {
            const Rect& placed = child->Area();
            FUZZ_CHECK(placed.left <= placed.right && placed.top <= placed.bottom);
        }
    }
    Hud hudAgain(nullptr);
    UseAbilityButtonSharedDef lookAgain;
    HeroAbilityBar again(hudAgain, lookAgain);
    HeroAbilityBarDef& def = bar.GetDef();
    if (!CheckBinaryReread([&](Archive& archive) { def.Write(archive); },
                           [&](Archive& archive) { again.GetDef().Read(archive); }))
        return;
    FUZZ_CHECK(std::strcmp(again.GetDef().useGlyphAbilityButtonSharedDef.emptyInfoCardDef.name.GetId(),
                           def.useGlyphAbilityButtonSharedDef.emptyInfoCardDef.name.GetId()) == 0);
    // A layout the file did not hold is written as a default one.
    if (def.layout.isValid)
        FUZZ_CHECK(again.GetDef().layout == def.layout);
    if (bar.GetHeroLevelBar(2).GetDef().layout.isValid)
        FUZZ_CHECK(again.GetHeroLevelBar(2).GetDef().layout == bar.GetHeroLevelBar(2).GetDef().layout);
    FUZZ_CHECK(
        std::strcmp(again.GetPassiveButton().GetDef().style.Name(), bar.GetPassiveButton().GetDef().style.Name()) == 0);
}

// The inventory window places its children inside the screen's numbers whatever its layouts hold,
// and a rewrite keeps the shop button's card and the gold's icon.
void CheckInventoryWindow(InventoryWindow& inventory)
{
    for (const Rect& area : {Rect(0, 0, 1920, 1080), Rect(INT32_MAX - 8, INT32_MAX - 8, INT32_MAX, INT32_MAX)})
    {
        inventory.SetArea(area);
        inventory.RefreshLayoutRecursive();
        for (const Window* child : inventory.Children())
        {
            const Rect& placed = child->Area();
            FUZZ_CHECK(placed.left <= placed.right && placed.top <= placed.bottom);
        }
    }
    Hud hudAgain(nullptr);
    UseAbilityButtonSharedDef lookAgain;
    InventoryWindow again(hudAgain, lookAgain);
    if (!CheckBinaryReread([&](Archive& archive) { inventory.GetDef().Write(archive); },
                           [&](Archive& archive) { again.GetDef().Read(archive); }))
        return;
    FUZZ_CHECK(std::strcmp(again.GetToggleShopWindowButton().GetDef().simpleCardDef.name.GetId(),
                           inventory.GetToggleShopWindowButton().GetDef().simpleCardDef.name.GetId()) == 0);
    FUZZ_CHECK(std::strcmp(again.GetGoldSummaryWindow().GetGoldDef().assetIcon.GetName(),
                           inventory.GetGoldSummaryWindow().GetGoldDef().assetIcon.GetName()) == 0);
}

// The hero status window places its children inside the screen's numbers whatever its layouts
// hold, in each of its layouts, and a rewrite keeps its overlay, the shade's colour, the viewer
// text's format and the buttons' cards.
void CheckHeroStatusWindow(HeroStatusWindow& window)
{
    const int32_t layoutCount = window.MultiLayoutScreenPanel::GetDef().layouts.Count();
    for (const MultiLayoutData& layout : window.MultiLayoutScreenPanel::GetDef().layouts)
        CheckLayout(layout.layout);
    Window parent("HeroStatusParent");
    parent.AddChild(window);
    for (const Rect& area : {Rect(0, 0, 1920, 1080), Rect(INT32_MAX - 8, INT32_MAX - 8, INT32_MAX, INT32_MAX)})
    {
        parent.SetArea(area);
        window.OnParentAreaChanged();
        window.RefreshLayoutRecursive();
        for (const Window* child : window.Children())
        {
            const Rect& placed = child->Area();
            FUZZ_CHECK(placed.left <= placed.right && placed.top <= placed.bottom);
        }
    }
    parent.RemoveAllChildren();
    Hud hudAgain(nullptr);
    HeroStatusWindow again(hudAgain);
    if (!CheckBinaryReread([&](Archive& archive) { window.GetWindowDef().Write(archive); },
                           [&](Archive& archive) { again.GetWindowDef().Read(archive); }))
        return;
    FUZZ_CHECK(std::strcmp(again.GetWindowDef().overlay.GetName(), window.GetWindowDef().overlay.GetName()) == 0);
    // Compared bit for bit: a colour the file gave as no number stays one.
    const Color& shadeAgain = again.GetRespawnOverlayPanel().GetDef().overlayColor;
    const Color& shade = window.GetRespawnOverlayPanel().GetDef().overlayColor;
    FUZZ_CHECK(std::memcmp(&shadeAgain, &shade, sizeof(Color)) == 0);
    FUZZ_CHECK(std::strcmp(again.GetTwitchPanel().GetDef().viewersTextFormat.GetId(),
                           window.GetTwitchPanel().GetDef().viewersTextFormat.GetId()) == 0);
    FUZZ_CHECK(std::strcmp(again.GetOpenDeathSummaryButton().GetDef().simpleCardDef.name.GetId(),
                           window.GetOpenDeathSummaryButton().GetDef().simpleCardDef.name.GetId()) == 0);
    FUZZ_CHECK(again.MultiLayoutScreenPanel::GetDef().layouts.Count() == layoutCount);
}

// The hero bottom bar places its children inside the screen's numbers whatever its layouts hold,
// and its pieces hold what each piece's own check asks.
void CheckHeroBottomBar(HeroBottomBar& bar)
{
    for (const Rect& area : {Rect(0, 0, 1920, 1080), Rect(INT32_MAX - 8, INT32_MAX - 8, INT32_MAX, INT32_MAX)})
    {
        bar.SetArea(area);
        bar.RefreshLayoutRecursive();
        for (const Window* child : bar.Children())
        {
            const Rect& placed = child->Area();
            FUZZ_CHECK(placed.left <= placed.right && placed.top <= placed.bottom);
        }
    }
    CheckUseAbilityButtonShared(bar.GetUseAbilityButtonCommonDef());
    CheckActiveBuffs(bar.GetActiveBuffsWindow());
    CheckHeroHealthAndResource(bar.GetHealthAndResourceBarsWindow());
    CheckQuickGlyphPanel(bar.GetQuickGlyphPurchasePanel());
    CheckHeroAbilityBar(bar.GetAbilityBar());
    CheckInventoryWindow(bar.GetInventoryWindow());
}

// The surrender vote window's children and slots place whatever their layouts hold, and a rewrite
// of its definition reads back the same.
void CheckSurrenderVoteWindow(SurrenderVoteWindow& window)
{
    VoteStatePanelDef& state = window.GetVoteStatePanel().GetStateDef();
    SurrenderVoteWindowSlotsPanelDef& slots = window.GetVoteStatePanel().GetSlotsPanel().GetSlotsDef();
    for (const WindowLayout* layout : std::initializer_list<const WindowLayout*>{
             &window.GetTitleLabel().GetDef().layout, &state.layout, &state.unansweredLayout, &state.answeredLayout,
             &state.unansweredCountdownBarLayout, &state.answeredCountdownBarLayout, &slots.layout, &slots.iconLayout,
             &slots.iconAnimationLayout, &window.GetButtonsPanel().GetDef().layout,
             &window.GetAcceptButton().GetDef().layout, &window.GetDeclineButton().GetDef().layout})
    {
        if (layout->isValid)
            CheckLayout(*layout);
    }
    Hud ownerAgain(nullptr);
    SurrenderVoteWindow again(ownerAgain);
    if (CheckBinaryReread([&](Archive& archive) { window.GetDef().Write(archive); },
                          [&](Archive& archive) { again.GetDef().Read(archive); }))
    {
        FUZZ_CHECK(again.GetDef().bottomOffset == window.GetDef().bottomOffset);
        FUZZ_CHECK(again.GetDef().answeredSize == window.GetDef().answeredSize);
        FUZZ_CHECK(std::strcmp(again.GetDef().onIsVisibleSound.GetName(), window.GetDef().onIsVisibleSound.GetName()) ==
                   0);
        const SurrenderVoteWindowSlotsPanelDef& slotsAgain = again.GetVoteStatePanel().GetSlotsPanel().GetSlotsDef();
        FUZZ_CHECK(slotsAgain.slotsStride == slots.slotsStride && slotsAgain.slotsTopLeft == slots.slotsTopLeft);
        FUZZ_CHECK(std::strcmp(slotsAgain.declinedSlotIconAnimation.GetName(),
                               slots.declinedSlotIconAnimation.GetName()) == 0);
    }
}

// The HUD's windows place whatever their layouts hold, its pause fade is finite and within its
// range, and a rewrite of the whole definition reads back the same.
void CheckHud(HudDef& hud, MultiLayoutScreenPanelDef& frame, PauseWindowDef& pause,
              InputFeedbackWindowDef& gameFeedback, InputFeedbackWindowDef& shopFeedback, HeroBottomBar& bottomBar,
              AbilityUseWindowDef& abilityUse, GameEventLogWindowDef& eventLog, HeroDamageWindowDef& heroDamage,
              HeroStatusWindow& heroStatus, MiniMapWindow& miniMap, SelectedUnitWindow& selected)
{
    // The slot lists never hold more than their places, and every place resolves.
    const SelectedUnitWindowDef& selection = selected.GetWindowDef();
    FUZZ_CHECK(selection.glyphLayouts.Count() <= SelectedUnitWindowDef::kGlyphSlotCount);
    FUZZ_CHECK(selection.itemLayouts.Count() <= SelectedUnitWindowDef::kItemSlotCount);
    for (const WindowLayout& layout : selection.glyphLayouts)
        if (layout.isValid)
            CheckLayout(layout);
    for (const WindowLayout& layout : selection.itemLayouts)
        if (layout.isValid)
            CheckLayout(layout);
    MapPanelDef& map = miniMap.GetMapPanel().GetMapDef();
    for (const MultiLayoutData& layout : miniMap.GetDef().layouts)
        CheckLayout(layout.layout);
    for (const WindowLayout* layout :
         {&map.layout, &map.mapLayout, &map.overlayLayout, &miniMap.GetGameLengthWindow().GetDef().layout,
          &miniMap.GetToggleEscapeMenuButton().GetDef().layout, &miniMap.GetPingButtonsPanel().GetDef().layout,
          &miniMap.GetPingButtonsPanel().GetAlertButton().GetDef().layout,
          &miniMap.GetPingButtonsPanel().GetRetreatButton().GetDef().layout})
    {
        if (layout->isValid)
            CheckLayout(*layout);
    }
    const GameEventLogEventSharedDef& entries = eventLog.sharedDef;
    FUZZ_CHECK(std::isfinite(entries.stride) && std::isfinite(entries.assistStride));
    for (const WindowLayout* layout : std::initializer_list<const WindowLayout*>{
             &abilityUse.layout, &abilityUse.abilityNameLayout, &eventLog.layout, &entries.primaryIconUnderlayLayout,
             &entries.primaryIconLayout, &entries.secondaryIconUnderlayLayout, &entries.secondaryIconLayout,
             &entries.typeIconLayout, &entries.assistIconUnderlayLayoutInRelationToIcon})
    {
        if (layout->isValid)
            CheckLayout(*layout);
    }
    if (heroDamage.layout.isValid)
        CheckLayout(heroDamage.layout);
    for (int32_t i = 0; i < HeroDamageWindowDef::kLevelCount; ++i)
    {
        const HeroDamageLevelData& level = heroDamage.levels[i];
        for (const WindowLayout* corner :
             {&level.topLeftLayout, &level.topRightLayout, &level.bottomLeftLayout, &level.bottomRightLayout})
        {
            if (corner->isValid)
                CheckLayout(*corner);
        }
    }
    for (const MultiLayoutData& layout : frame.layouts)
        CheckLayout(layout.layout);
    for (const InputFeedbackWindowDef* feedback : {&gameFeedback, &shopFeedback})
    {
        for (const WindowLayout* layout : {&feedback->layout, &feedback->textLayout})
        {
            if (layout->isValid)
                CheckLayout(*layout);
        }
        CheckFade(feedback->fader);
    }
    FUZZ_CHECK(pause.fadeTimePeriod >= -PauseWindowDef::kMaxFadeTimePeriod &&
               pause.fadeTimePeriod <= PauseWindowDef::kMaxFadeTimePeriod);
    MultiLayoutScreenPanelDef frameAgain;
    PauseWindowDef pauseAgain;
    InputFeedbackWindowDef gameAgain;
    InputFeedbackWindowDef shopAgain;
    Hud bottomBarOwnerAgain(nullptr);
    HeroBottomBar bottomBarAgain(bottomBarOwnerAgain);
    AbilityUseWindowDef abilityUseAgain;
    GameEventLogWindowDef eventLogAgain;
    HeroDamageWindowDef heroDamageAgain;
    HeroStatusWindow heroStatusAgain(bottomBarOwnerAgain);
    MiniMapWindow miniMapAgain(bottomBarOwnerAgain);
    SelectedUnitWindow selectedAgain(&bottomBarOwnerAgain);
    SurrenderVoteWindow surrenderVoteAgain(bottomBarOwnerAgain);
    HudDef reread(frameAgain, pauseAgain, gameAgain, shopAgain, bottomBarAgain.GetBarDef(), abilityUseAgain,
                  eventLogAgain, heroDamageAgain, heroStatusAgain.GetWindowDef(), miniMapAgain.GetWindowDef(),
                  selectedAgain.GetWindowDef(), surrenderVoteAgain.GetDef());
    if (CheckBinaryReread([&](Archive& archive) { hud.Write(archive); },
                          [&](Archive& archive) { reread.Read(archive); }))
    {
        FUZZ_CHECK(reread.layoutSize == hud.layoutSize);
        FUZZ_CHECK(reread.bottomLeftInfoCardAnchorOffset == hud.bottomLeftInfoCardAnchorOffset);
        FUZZ_CHECK(frameAgain.layouts.Count() == frame.layouts.Count());
        FUZZ_CHECK(pauseAgain.fadeTimePeriod == pause.fadeTimePeriod);
        FUZZ_CHECK(std::strcmp(reread.strings.disconnected.GetId(), hud.strings.disconnected.GetId()) == 0);
        FUZZ_CHECK(std::strcmp(abilityUseAgain.barRenderData.underlay.GetName(),
                               abilityUse.barRenderData.underlay.GetName()) == 0);
        FUZZ_CHECK(std::strcmp(abilityUseAgain.abilityNameFont.fontId.GetName(),
                               abilityUse.abilityNameFont.fontId.GetName()) == 0);
        FUZZ_CHECK(eventLogAgain.sharedDef.stride == entries.stride);
        FUZZ_CHECK(selectedAgain.GetWindowDef().glyphLayouts.Count() == selection.glyphLayouts.Count());
        FUZZ_CHECK(selectedAgain.GetWindowDef().itemLayouts.Count() == selection.itemLayouts.Count());
        for (int32_t i = 0; i < HeroQuickOverviewPanel::kStatPanelCount; ++i)
            FUZZ_CHECK(heroStatusAgain.GetQuickOverviewPanel().GetStatPanel(i).AttributeType() ==
                       heroStatus.GetQuickOverviewPanel().GetStatPanel(i).AttributeType());
        FUZZ_CHECK(std::strcmp(heroStatusAgain.GetWindowDef().overlay.GetName(),
                               heroStatus.GetWindowDef().overlay.GetName()) == 0);
        const MapPanelDef& mapAgain = miniMapAgain.GetMapPanel().GetMapDef();
        FUZZ_CHECK(miniMapAgain.GetDef().layouts.Count() == miniMap.GetDef().layouts.Count());
        FUZZ_CHECK(mapAgain.frustrumSize == map.frustrumSize && mapAgain.frustrumOffset == map.frustrumOffset);
        FUZZ_CHECK(std::strcmp(mapAgain.frustrumBrush.GetName(), map.frustrumBrush.GetName()) == 0);
        FUZZ_CHECK(std::strcmp(miniMapAgain.GetToggleEscapeMenuButton().GetDef().simpleCardDef.name.GetId(),
                               miniMap.GetToggleEscapeMenuButton().GetDef().simpleCardDef.name.GetId()) == 0);
        FUZZ_CHECK(std::strcmp(miniMapAgain.GetPingButtonsPanel().GetRetreatButton().GetDef().icon.GetName(),
                               miniMap.GetPingButtonsPanel().GetRetreatButton().GetDef().icon.GetName()) == 0);
        FUZZ_CHECK(std::strcmp(miniMapAgain.GetGameLengthWindow().GetDef().overlay.GetName(),
                               miniMap.GetGameLengthWindow().GetDef().overlay.GetName()) == 0);
        FUZZ_CHECK(std::strcmp(bottomBarAgain.GetRightEndCap().GetDef().underlay.GetName(),
                               bottomBar.GetRightEndCap().GetDef().underlay.GetName()) == 0);
        FUZZ_CHECK(
            std::strcmp(
                bottomBarAgain.GetInventoryWindow().GetToggleShopWindowButton().GetDef().simpleCardDef.name.GetId(),
                bottomBar.GetInventoryWindow().GetToggleShopWindowButton().GetDef().simpleCardDef.name.GetId()) == 0);
        for (int32_t i = 0; i < HeroDamageWindowDef::kLevelCount; ++i)
            FUZZ_CHECK(std::strcmp(heroDamageAgain.levels[i].bottomRightBrush.GetName(),
                                   heroDamage.levels[i].bottomRightBrush.GetName()) == 0);
        for (int32_t i = 0; i < kGameEventLogEventTypeCount; ++i)
            FUZZ_CHECK(std::strcmp(eventLogAgain.sharedDef.typeIcons[i].GetName(), entries.typeIcons[i].GetName()) ==
                       0);
    }
}
// The front end's definitions: the tips' weights and the forced frames' interval stay in their
// ranges, and a rewrite of the front end's own definition reads back the same.
void CheckFrontEnd(FrontEndDef& frontEnd, LoadPanel& load)
{
    const LoadPanelDef& def = load.GetLoadDef();
    FUZZ_CHECK(def.minForceRenderInterval >= 0.0f &&
               def.minForceRenderInterval <= LoadPanelDef::kMaxForceRenderInterval);
    for (int32_t i = 0; i < kLoadingScreenTipTypeCount; ++i)
    {
        const float weight = load.GetTipsPanel().GetTipsDef().tipDatas[i].pickChanceWeight;
        FUZZ_CHECK(weight >= 0.0f && weight <= TipData::kMaxPickChanceWeight);
    }
    FrontEndDef reread;
    if (CheckBinaryReread([&](Archive& archive) { frontEnd.Write(archive); },
                          [&](Archive& archive) { reread.Read(archive); }))
    {
        FUZZ_CHECK(reread.layoutResolution == frontEnd.layoutResolution);
        FUZZ_CHECK(std::strcmp(reread.strings.timeFormat.GetId(), frontEnd.strings.timeFormat.GetId()) == 0);
        FUZZ_CHECK(std::strcmp(reread.currencyData.steamCurrencyDatas[0].icon.GetName(),
                               frontEnd.currencyData.steamCurrencyDatas[0].icon.GetName()) == 0);
    }
}

void CheckChatChannelWindow(HudChatChannelWindowDef& chat);

// The chat's definition: the tabs stand within the top bar, at a size the containers can lay out,
// and the whole reads back what it writes.
void CheckChatManager(HudChatManagerDef& chat)
{
    const HudChatChannelContainerWindowDef& container = chat.channelContainerWindowDef;
    FUZZ_CHECK(container.topBarHeight >= 0 && container.topBarHeight <= HudChatChannelContainerWindowDef::kMaxLength);
    FUZZ_CHECK(container.tabButtonSize.width >= 0 &&
               container.tabButtonSize.width <= HudChatChannelContainerWindowDef::kMaxLength);
    FUZZ_CHECK(container.tabButtonSize.height >= 0 && container.tabButtonSize.height <= container.topBarHeight);
    CheckChatChannelWindow(chat.channelWindowDef);
    HudChatManagerDef reread;
    if (!CheckBinaryReread([&](Archive& archive) { chat.Write(archive); },
                           [&](Archive& archive) { reread.Read(archive); }))
        return;
    FUZZ_CHECK(reread.channelContainerWindowDef.topBarHeight == container.topBarHeight);
    FUZZ_CHECK(reread.channelContainerWindowDef.startResizeHotSpotEdgeWidth == container.startResizeHotSpotEdgeWidth);
    FUZZ_CHECK(std::strcmp(reread.channelContainerWindowDef.bottomSegmentUnderlay.GetName(),
                           container.bottomSegmentUnderlay.GetName()) == 0);
    FUZZ_CHECK(reread.defaults.channelContainerSize == chat.defaults.channelContainerSize);
    FUZZ_CHECK(reread.defaults.channelContainerSpacing == chat.defaults.channelContainerSpacing);
}

// The chat channels' definition reads back what it writes, whatever it held: its texts, the list's
// icons, colours, fade and font and the entry box's look; its layouts place whatever they hold.
void CheckChatChannelWindow(HudChatChannelWindowDef& chat)
{
    for (const WindowLayout* layout : {&chat.receiveListBoxLayout, &chat.entryBoxLayout})
    {
        if (layout->isValid)
            CheckLayout(*layout);
    }
    const HudChatChannelReceiveListBoxDef& list = chat.receiveListBoxDef;
    FUZZ_CHECK(list.beginFadeTime >= 0.0f && list.beginFadeTime <= HudChatChannelReceiveListBoxDef::kMaxFadeTime);
    FUZZ_CHECK(list.endFadeTime >= 0.0f && list.endFadeTime <= HudChatChannelReceiveListBoxDef::kMaxFadeTime);
    HudChatChannelWindowDef reread;
    if (!CheckBinaryReread([&](Archive& archive) { chat.Write(archive); },
                           [&](Archive& archive) { reread.Read(archive); }))
        return;
    for (int32_t i = 0; i < kHudChatChannelTypeCount; ++i)
        FUZZ_CHECK(std::strcmp(reread.titles[i].GetId(), chat.titles[i].GetId()) == 0);
    for (int32_t i = 0; i < kHudChatChannelReceiveListBoxIconTypeCount; ++i)
        FUZZ_CHECK(std::strcmp(reread.receiveListBoxDef.icons[i].GetName(), list.icons[i].GetName()) == 0);
    for (int32_t i = 0; i < kHudChatChannelReceiveListBoxTextColorTypeCount; ++i)
        FUZZ_CHECK(Color::ToArgb32(reread.receiveListBoxDef.textColors[i].foreGround) ==
                   Color::ToArgb32(list.textColors[i].foreGround));
    FUZZ_CHECK(reread.receiveListBoxDef.beginFadeTime == list.beginFadeTime);
    FUZZ_CHECK(reread.receiveListBoxDef.itemIconSize == list.itemIconSize);
    FUZZ_CHECK(std::strcmp(reread.receiveListBoxDef.itemFont.fontId.GetName(), list.itemFont.fontId.GetName()) == 0);
    FUZZ_CHECK(std::strcmp(reread.entryBoxDef.underlay.GetName(), chat.entryBoxDef.underlay.GetName()) == 0);
    FUZZ_CHECK(reread.entryBoxDef.caretWidth == chat.entryBoxDef.caretWidth);
    FUZZ_CHECK(std::strcmp(reread.invalidActionParsedMessage.GetId(), chat.invalidActionParsedMessage.GetId()) == 0);
    FUZZ_CHECK(std::strcmp(reread.combatLog.challengeKillUnderTowerEarned.GetId(),
                           chat.combatLog.challengeKillUnderTowerEarned.GetId()) == 0);
}
} // namespace

// The shop's definition reads back what it writes, whatever it held, and its frame layouts place
// whatever they hold.
// The alerts' text layouts, read or not, are layouts a window may apply.
void CheckMajorAlerts(const MajorAlertsWindowDef& alerts)
{
    if (alerts.layout.isValid)
        CheckLayout(alerts.layout);
    for (int32_t i = 0; i < kMajorAlertTypeCount; ++i)
    {
        const MajorAlertDef& alert = alerts.alerts[i];
        for (const WindowLayout* layout : {&alert.textData.layout, &alert.subTextData.layout})
        {
            if (layout->isValid)
                CheckLayout(*layout);
        }
    }
}

// A wheel read from any bytes holds at most its six sections, each of a known kind or none, and
// answers a known kind or none wherever the cursor is, also around a centre far off the screen.
void CheckPingWheel(PingCommandWindow& wheel)
{
    const PingCommandWindowDef& def = wheel.GetWindowDef();
    FUZZ_CHECK(def.pingSections.Count() >= 0 && def.pingSections.Count() <= PingCommandWindowDef::kMaxSectionCount);
    FUZZ_CHECK(def.cancelRadius >= 0);
    for (const PingSection& section : def.pingSections)
    {
        const int32_t kind = static_cast<int32_t>(section.pingType);
        FUZZ_CHECK(kind >= -1 && kind < kWorldPingTypeCount);
        FUZZ_CHECK(std::isfinite(section.minAngleInDegrees) && std::isfinite(section.maxAngleInDegrees));
        if (section.iconLayout.isValid)
            CheckLayout(section.iconLayout);
    }
    for (const WindowLayout* layout : {&def.textLayout, &def.cancelIconLayout})
    {
        if (layout->isValid)
            CheckLayout(*layout);
    }
    for (const Point& centre : {Point(100, 100), Point(-2000000000, 2000000000)})
    {
        wheel.ShowAt(centre);
        for (const Point& cursor :
             {centre, Point(centre.x + 50, centre.y), Point(centre.x, centre.y - 50), Point(2000000000, -2000000000)})
        {
            const int32_t kind = static_cast<int32_t>(wheel.HoveredPingType(cursor));
            FUZZ_CHECK(kind >= -1 && kind < kWorldPingTypeCount);
        }
    }
    wheel.Hide();
    FUZZ_CHECK(!wheel.IsVisible());
}

void CheckShopWindow(DetachedShopWindowDef& shop)
{
    for (int32_t context = 0; context < kShopWindowContextCount; ++context)
    {
        if (shop.def.dialogFrameLayouts[context].isValid)
            CheckLayout(shop.def.dialogFrameLayouts[context]);
    }
    DetachedShopWindowDef reread;
    if (CheckBinaryReread([&](Archive& archive) { shop.def.Write(archive); },
                          [&](Archive& archive) { reread.def.Read(archive); }))
    {
        // A layout left unread is written as nothing a reader takes for a layout.
        for (int32_t context = 0; context < kShopWindowContextCount; ++context)
        {
            if (shop.def.dialogFrameLayouts[context].isValid)
                FUZZ_CHECK(reread.def.dialogFrameLayouts[context] == shop.def.dialogFrameLayouts[context]);
        }
        FUZZ_CHECK(reread.def.itemGuideItemDragIconSize == shop.def.itemGuideItemDragIconSize);
        for (int32_t level = 0; level < ItemPrerequisitesWindowDef::kLevelCount; ++level)
            FUZZ_CHECK(reread.itemPrerequisitesWindow.layoutOffsets[level].Count() ==
                       shop.itemPrerequisitesWindow.layoutOffsets[level].Count());
        FUZZ_CHECK(std::strcmp(reread.sellItemButton.sellItemSound.GetName(),
                               shop.sellItemButton.sellItemSound.GetName()) == 0);
    }
}

void FuzzWindowDefinitions(const uint8_t* data, size_t size)
{
    // Every binary text too long for its field (a font id, an enumeration name, a backdrop name) is
    // refused with a report, never asserted.
    FuzzOutputScope output;
    FuzzDataRoot root;
    if (!FUZZ_CHECK(!root.Write("Window/FuzzSet.window", data, size).empty()))
        return;
    FuzzWindowDef first;
    FuzzWindowDef second;
    WindowDefSystem defs;
    defs.RegisterDef(&first, "FuzzSet");
    defs.RegisterDef(&second, "FuzzSet");
    // The same bytes as the input feedback's definition.
    InputFeedbackDef feedback;
    defs.RegisterDef(&feedback, "FuzzSet");
    // And as the input strings.
    GameInputStrings inputStrings;
    defs.RegisterDef(&inputStrings, "FuzzSet");
    // And as the debug overlay's layouts.
    DebugOverlayWindowDef overlay;
    defs.RegisterDef(&overlay, "FuzzSet");
    // And as the info card's.
    GameInfoCardDef infoCard;
    defs.RegisterDef(&infoCard, "FuzzSet");
    // And as the tips'.
    UiTipsDef tips;
    defs.RegisterDef(&tips, "FuzzSet");
    // And as each of the ten style libraries, and a multi-layout panel's list.
    ScreenLibrary library;
    for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
        defs.RegisterDef(library.LibraryDef(static_cast<ScreenStyleComponentType>(i)), "FuzzSet");
    // The widgets below look their styles up in it (a slider's text entry measures its text).
    ScreenLibrary* const previousLibrary = g_screenLibrary;
    g_screenLibrary = &library;
    MultiLayoutScreenPanelDef multiLayout;
    defs.RegisterDef(&multiLayout, "FuzzSet");
    // And as a styled text entry's, list box's and check box's.
    ScreenTextEntryDef textEntry;
    defs.RegisterDef(&textEntry, "FuzzSet");
    ScreenListBoxDef listBox;
    defs.RegisterDef(&listBox, "FuzzSet");
    ScreenCheckBoxButtonDef checkBox;
    defs.RegisterDef(&checkBox, "FuzzSet");
    // And as a styled toggle box's and slider's, each with and without its optional keys.
    ScreenToggleBox plainToggleBox("PlainToggleBox");
    ScreenToggleBox fullToggleBox("FullToggleBox");
    fullToggleBox.SetHasLabel(true);
    fullToggleBox.SetHasSimpleCardDef(true);
    ScreenSlider plainSlider("PlainSlider");
    plainSlider.SetHasLabel(false);
    plainSlider.SetHasTextEntry(false);
    ScreenSlider fullSlider("FullSlider");
    for (WindowDef* def :
         {static_cast<WindowDef*>(&plainToggleBox.GetDef()), static_cast<WindowDef*>(&fullToggleBox.GetDef()),
          static_cast<WindowDef*>(&plainSlider.GetDef()), static_cast<WindowDef*>(&fullSlider.GetDef())})
        defs.RegisterDef(def, "FuzzSet");
    // And as the main view window's and the HUD's, with the HUD's windows' own.
    MainViewWindowDef mainView;
    defs.RegisterDef(&mainView, "FuzzSet");
    MultiLayoutScreenPanelDef hudFrame;
    PauseWindowDef hudPause;
    InputFeedbackWindowDef hudGameFeedback;
    InputFeedbackWindowDef hudShopFeedback;
    GameEventLogWindowDef hudEventLog;
    HeroDamageWindowDef hudHeroDamage;
    // The item bar's definition, with its eight buttons' own.
    FixedArray<ScreenButtonDef, ItemBarDef::kButtonCount> itemButtons;
    FixedArray<ScreenButtonDef*, ItemBarDef::kButtonCount> itemButtonPointers;
    for (int32_t i = 0; i < ItemBarDef::kButtonCount; ++i)
        itemButtonPointers[i] = &itemButtons[i];
    // The hero bottom bar's, with its children's, in the HUD's.
    Hud hudBarOwner(nullptr);
    HeroBottomBar hudBottomBar(hudBarOwner);
    AbilityUseWindowDef hudAbilityUse;
    HeroStatusWindow hudHeroStatus(hudBarOwner);
    MiniMapWindow hudMiniMap(hudBarOwner);
    SelectedUnitWindow hudSelected(&hudBarOwner);
    SurrenderVoteWindow hudSurrenderVote(hudBarOwner);
    HudDef hud(hudFrame, hudPause, hudGameFeedback, hudShopFeedback, hudBottomBar.GetBarDef(), hudAbilityUse,
               hudEventLog, hudHeroDamage, hudHeroStatus.GetWindowDef(), hudMiniMap.GetWindowDef(),
               hudSelected.GetWindowDef(), hudSurrenderVote.GetDef());
    defs.RegisterDef(&hud, "FuzzSet");
    ItemBarDef itemBar(itemButtonPointers);
    defs.RegisterDef(&itemBar, "FuzzSet");
    // And as the look of a bar's ability buttons.
    UseAbilityButtonSharedDef abilityButtonsShared;
    FuzzObjectDef<UseAbilityButtonSharedDef> abilityButtons(abilityButtonsShared);
    defs.RegisterDef(&abilityButtons, "FuzzSet");
    // And as an ability resource's bar look.
    FuzzAbilityResourceBarDef resourceBar;
    defs.RegisterDef(&resourceBar, "FuzzSet");
    // And as the team members' shared look and a team window's.
    TeamMemberStatusWindowSharedDef teamMembersShared;
    FuzzObjectDef<TeamMemberStatusWindowSharedDef> teamMembers(teamMembersShared);
    defs.RegisterDef(&teamMembers, "FuzzSet");
    FuzzTeamStatusWindowDef teamStatus;
    defs.RegisterDef(&teamStatus, "FuzzSet");
    // And as a top bar team panel's, with both team windows and their shared look.
    HudTopBarTeamPanel topBar("FuzzTopBar", nullptr);
    FuzzObjectDef<HudTopBarTeamPanelDef> topBarDef(topBar.GetTopBarDef());
    defs.RegisterDef(&topBarDef, "FuzzSet");
    // And as the buffs window's, the clock's and the gold's.
    ActiveBuffsWindow buffs(nullptr);
    FuzzObjectDef<ActiveBuffsWindowDef> buffsDef(buffs.GetDef());
    defs.RegisterDef(&buffsDef, "FuzzSet");
    GameLengthWindowDef clock;
    FuzzObjectDef<GameLengthWindowDef> clockDef(clock);
    defs.RegisterDef(&clockDef, "FuzzSet");
    GoldSummaryWindow gold;
    defs.RegisterDef(&gold.GetGoldDef(), "FuzzSet");
    // And as the hero ability bar's pieces: a level bar, the glyph buttons' cards, the level-up row.
    AbilityLevelBarDef levelBar;
    defs.RegisterDef(&levelBar, "FuzzSet");
    FuzzUseGlyphAbilityButtonSharedDef glyphButtons;
    defs.RegisterDef(&glyphButtons, "FuzzSet");
    IncreaseAbilityLevelsPanel levelUps(nullptr);
    defs.RegisterDef(&levelUps.GetPanelDef(), "FuzzSet");
    // And as the hero's health and resource bars.
    HeroHealthAndResourceWindow heroBars(nullptr);
    defs.RegisterDef(&heroBars.GetWindowDef(), "FuzzSet");
    // And as the quick glyph purchase panel's.
    QuickGlyphPurchasePanel glyphPanel(nullptr);
    defs.RegisterDef(&glyphPanel.GetPanelDef(), "FuzzSet");
    // And as the glyph upgrade row's.
    UpgradeGlyphButtonsPanel glyphRow(nullptr);
    defs.RegisterDef(&glyphRow.GetPanelDef(), "FuzzSet");
    // And as the replay bar's, with its windows' own, and the seeking overlay's.
    ScreenLabelDef replayLabel;
    ScreenComboBoxDef replayComboBox;
    ScreenToggleButtonDef replayFogButton;
    PlaybackHeroWindowDef replayHeroWindow(replayLabel, replayComboBox, replayFogButton);
    PlaybackPauseToggleButtonDef replayPauseButton;
    replayPauseButton.hasIconCallback = true;
    replayPauseButton.hasSimpleCardDef = true;
    PlaybackChangeSpeedButtonDef replaySlowerButton;
    PlaybackChangeSpeedButtonDef replayFasterButton;
    PlaybackTimelineBarDef replayTimeline;
    PlaybackTimeWindowDef replayTimeWindow(replayPauseButton, replaySlowerButton, replayFasterButton, replayTimeline);
    ScreenToggleButtonDef replayHudButton;
    PlaybackBottomBarDef replayBar(replayHeroWindow, replayTimeWindow, replayHudButton);
    defs.RegisterDef(&replayBar, "FuzzSet");
    PlaybackSeekingWindowDef replaySeeking;
    defs.RegisterDef(&replaySeeking, "FuzzSet");
    // And as the score window's, with its headers', template row's and team panels' own.
    FixedArray<SimpleCardScreenPanelDef, ScoreWindowDef::kHeaderCount> scoreHeaders;
    FixedArray<Archivable*, ScoreWindowDef::kHeaderCount> scoreHeaderPointers;
    for (int32_t i = 0; i < ScoreWindowDef::kHeaderCount; ++i)
        scoreHeaderPointers[i] = &scoreHeaders[i];
    ScoreWindowTeamMemberPanel scoreTemplateRow;
    ScreenPanelDef scoreFriendly;
    ScreenPanelDef scoreEnemy;
    ScoreWindowDef score(scoreHeaderPointers, scoreTemplateRow.GetDef(), scoreFriendly, scoreEnemy);
    defs.RegisterDef(&score, "FuzzSet");
    // And as the front end's own, its message dialog's and its loading screen's.
    FrontEndDef frontEnd;
    defs.RegisterDef(&frontEnd, "FuzzSet");
    MessageDialog messageDialog;
    defs.RegisterDef(&messageDialog.GetMessageDialogDef(), "FuzzSet");
    LoadPanel loadPanel;
    defs.RegisterDef(&loadPanel.GetLoadDef(), "FuzzSet");
    // And as the quit-match dialog's, whose windows' definitions stand alone here: the dialog
    // itself needs a front end.
    ScreenModalDialogDef quitDialog;
    ScreenLabelDef quitLabel;
    ScreenPanelDef quitButtonsPanel;
    ScreenButtonDef quitCancelButton;
    ScreenButtonDef quitQuitButton;
    TimerBarPanelDef quitTimerBar;
    QuitMatchDialogDef quitMatch(quitDialog, quitLabel, quitButtonsPanel, quitCancelButton, quitQuitButton,
                                 quitTimerBar);
    defs.RegisterDef(&quitMatch, "FuzzSet");
    // And as the game menu's, its panels' and their windows' definitions standing alone too.
    ScreenModalDialogDef menuDialog;
    ScreenPanelDef menuFrontEndBackdrop;
    ScreenButtonDef menuFrontEndButtons[6];
    FrontEndPanelDef menuFrontEndPanel({menuFrontEndBackdrop, menuFrontEndButtons[0], menuFrontEndButtons[1],
                                        menuFrontEndButtons[2], menuFrontEndButtons[3], menuFrontEndButtons[4],
                                        menuFrontEndButtons[5]});
    ScreenPanelDef menuInGameBackdrop;
    ScreenButtonDef menuInGameButtons[5];
    SurrenderButtonDef menuSurrenderButton;
    InGamePanelDef menuInGamePanel({menuInGameBackdrop, menuInGameButtons[0], menuInGameButtons[1],
                                    menuInGameButtons[2], menuSurrenderButton, menuInGameButtons[3],
                                    menuInGameButtons[4]});
    MenuDialogDef menu(menuDialog, menuFrontEndPanel, menuInGamePanel);
    defs.RegisterDef(&menu, "FuzzSet");
    // And as the LAN page's, its windows' definitions standing alone too.
    ScreenPanelDef lanPanel;
    ScreenPanelDef lanBackdrops[2];
    ScreenTextEntryDef lanEntries[4];
    ScreenComboBoxDef lanLists[2];
    ScreenButtonDef lanButtons[8];
    ScreenLabelDef lanLabel;
    LanPanelDef lan(lanPanel,
                    {&lanBackdrops[0], &lanBackdrops[1], &lanEntries[0], &lanEntries[1], &lanLists[0], &lanButtons[0],
                     &lanButtons[1], &lanButtons[2], &lanEntries[2], &lanEntries[3], &lanButtons[3], &lanButtons[4],
                     &lanLabel, &lanLists[1], &lanButtons[5], &lanButtons[6], &lanButtons[7]});
    defs.RegisterDef(&lan, "FuzzSet");
    // And as the account warning alert's and appeal's, their windows' definitions standing alone.
    ScreenModalDialogDef alertDialog;
    ScreenLabelDef alertReasonLabel;
    ScreenLabelDef alertLevelLabel;
    ScreenButtonDef alertAppealButton;
    ScreenButtonDef alertCloseButton;
    TimerBarPanelDef alertTimerBar;
    AccountWarningAlertDialogDef alert(alertDialog, alertReasonLabel, alertLevelLabel, alertAppealButton,
                                       alertCloseButton, alertTimerBar);
    defs.RegisterDef(&alert, "FuzzSet");
    ScreenModalDialogDef appealDialog;
    ScreenLabelDef appealEmailLabel;
    ScreenTextEntryDef appealEmailEntry;
    ScreenLabelDef appealArgumentLabel;
    ScreenTextEntryDef appealArgumentEntry;
    ScreenButtonDef appealCancelButton;
    ScreenButtonDef appealSendButton;
    AccountWarningAppealDialogDef appeal(appealDialog, appealEmailLabel, appealEmailEntry, appealArgumentLabel,
                                         appealArgumentEntry, appealCancelButton, appealSendButton);
    defs.RegisterDef(&appeal, "FuzzSet");
    // And as the options dialog's, which stands alone.
    OptionsDialog optionsDialog;
    defs.RegisterDef(&optionsDialog.GetOptionsDialogDef(), "FuzzSet");
    // And as the key capture dialog's.
    KeybindChangeMappingDialog changeMappingDialog;
    defs.RegisterDef(&changeMappingDialog.GetKeybindChangeMappingDialogDef(), "FuzzSet");
    // And as a quest item panel's, with its buttons', and the quest item buttons' shared look.
    QuestItemButtonSharedDef questButtonsShared;
    FuzzObjectDef<QuestItemButtonSharedDef> questButtons(questButtonsShared);
    defs.RegisterDef(&questButtons, "FuzzSet");
    HeroQuestItemPanel questPanel(nullptr, questButtonsShared, false);
    defs.RegisterDef(&questPanel.GetPanelDef(), "FuzzSet");
    // And as the hero ability bar's, with its children's.
    Hud barHud(nullptr);
    UseAbilityButtonSharedDef barLook;
    HeroAbilityBar abilityBar(barHud, barLook);
    defs.RegisterDef(&abilityBar.GetDef(), "FuzzSet");
    // And as the inventory window's, with its children's.
    InventoryWindow inventory(barHud, barLook);
    defs.RegisterDef(&inventory.GetDef(), "FuzzSet");
    // And as the shop's, with every window's part of both places.
    DetachedShopWindowDef shop;
    defs.RegisterDef(&shop.def, "FuzzSet");
    // And as the hero status window's, with its children's.
    HeroStatusWindow heroStatus(barHud);
    defs.RegisterDef(&heroStatus.GetWindowDef(), "FuzzSet");
    // And as the chat channels' shared definition.
    HudChatChannelWindowDef chatChannel;
    FuzzObjectDef<HudChatChannelWindowDef> chatChannelDef(chatChannel);
    defs.RegisterDef(&chatChannelDef, "FuzzSet");
    HudChatManagerDef chat;
    defs.RegisterDef(&chat, "FuzzSet");
    // And as the major alerts window's.
    MajorAlertsWindowDef majorAlerts;
    defs.RegisterDef(&majorAlerts, "FuzzSet");
    // And as the death summary's.
    DeathSummaryWindow deathSummary;
    defs.RegisterDef(&deathSummary.GetDeathSummaryDef(), "FuzzSet");
    // And as the hero overview's, with its panels' and their shared looks.
    defs.RegisterDef(&barHud.GetHeroOverviewWindow().GetWindowDef(), "FuzzSet");
    // And as the surrender vote window's, with its children's.
    SurrenderVoteWindow surrenderVote(barHud);
    defs.RegisterDef(&surrenderVote.GetDef(), "FuzzSet");
    // And as a ping wheel's.
    PingCommandWindow pingWheel(nullptr);
    defs.RegisterDef(&pingWheel.GetWindowDef(), "FuzzSet");
    // And as the try-hero panel's, with its buttons'.
    TryHeroPanel tryHero(&barHud);
    defs.RegisterDef(&tryHero.GetPanelDef(), "FuzzSet");
    // And as the quest window's, with its panels' and the sequence's five slots.
    QuestWindow questWindow(&barHud);
    defs.RegisterDef(&questWindow.GetQuestWindowDef(), "FuzzSet");
    defs.LoadAllDefs();
    FUZZ_CHECK(first.layout == second.layout);
    FUZZ_CHECK(std::strcmp(first.font.fontId.GetName(), second.font.fontId.GetName()) == 0);
    // A file that did not open leaves the layout unread, and windows do not apply such a layout.
    if (first.layout.isValid)
        CheckLayout(first.layout);
    CheckFade(first.fade);
    CheckFeedback(feedback);
    CheckInputStrings(inputStrings);
    for (const WindowLayout& layout : {overlay.layout, overlay.PanelLayout(DebugOverlayPanelId::Frame)})
    {
        if (layout.isValid)
            CheckLayout(layout);
    }
    CheckInfoCard(infoCard);
    CheckUiTips(tips);
    CheckScreenLibrary(library);
    for (const MultiLayoutData& layout : multiLayout.layouts)
        CheckLayout(layout.layout);
    CheckStyledWidgets(textEntry, listBox, checkBox);
    CheckToggleBox(plainToggleBox);
    CheckToggleBox(fullToggleBox);
    CheckSlider(plainSlider);
    CheckSlider(fullSlider);
    CheckMainView(mainView);
    CheckHud(hud, hudFrame, hudPause, hudGameFeedback, hudShopFeedback, hudBottomBar, hudAbilityUse, hudEventLog,
             hudHeroDamage, hudHeroStatus, hudMiniMap, hudSelected);
    CheckHeroStatusWindow(hudHeroStatus);
    CheckHeroStatusWindow(heroStatus);
    CheckHeroBottomBar(hudBottomBar);
    CheckUseAbilityButtonShared(abilityButtonsShared);
    CheckItemBar(itemBar, itemButtons);
    CheckAbilityResourceBar(resourceBar.bar);
    CheckTeamStatus(teamMembersShared, teamStatus);
    CheckTopBarTeamPanel(topBar);
    defs.UnregisterDef(&topBarDef);
    defs.UnregisterDef(&teamStatus);
    defs.UnregisterDef(&teamMembers);
    CheckActiveBuffs(buffs);
    CheckClockAndGold(clock, gold.GetGoldDef());
    defs.UnregisterDef(&gold.GetGoldDef());
    defs.UnregisterDef(&clockDef);
    defs.UnregisterDef(&buffsDef);
    defs.UnregisterDef(&resourceBar);
    CheckHeroBarPieces(levelBar, glyphButtons.shared, levelUps);
    CheckHeroHealthAndResource(heroBars);
    CheckQuickGlyphPanel(glyphPanel);
    CheckUpgradeGlyphRow(glyphRow);
    CheckQuestItemPanel(questPanel, questButtonsShared);
    CheckHeroAbilityBar(abilityBar);
    CheckInventoryWindow(inventory);
    CheckShopWindow(shop);
    CheckChatChannelWindow(chatChannel);
    defs.UnregisterDef(&chatChannelDef);
    CheckChatManager(chat);
    defs.UnregisterDef(&chat);
    CheckMajorAlerts(majorAlerts);
    defs.UnregisterDef(&majorAlerts);
    // A build without a client names no rows and a frame of the minimum size, whatever was read.
    FUZZ_CHECK(std::isfinite(deathSummary.GetDeathSummaryDef().attackSummaryVerticalStride));
    deathSummary.Rebuild(0.0f);
    FUZZ_CHECK(deathSummary.RowCount() == 0);
    defs.UnregisterDef(&deathSummary.GetDeathSummaryDef());
    defs.UnregisterDef(&barHud.GetHeroOverviewWindow().GetWindowDef());
    CheckSurrenderVoteWindow(hudSurrenderVote);
    CheckSurrenderVoteWindow(surrenderVote);
    defs.UnregisterDef(&tryHero.GetPanelDef());
    CheckQuestWindow(questWindow);
    defs.UnregisterDef(&questWindow.GetQuestWindowDef());
    defs.UnregisterDef(&surrenderVote.GetDef());
    CheckPingWheel(pingWheel);
    defs.UnregisterDef(&pingWheel.GetWindowDef());
    defs.UnregisterDef(&shop.def);
    defs.UnregisterDef(&heroStatus.GetWindowDef());
    defs.UnregisterDef(&inventory.GetDef());
    defs.UnregisterDef(&abilityBar.GetDef());
    defs.UnregisterDef(&questPanel.GetPanelDef());
    defs.UnregisterDef(&questButtons);
    defs.UnregisterDef(&glyphRow.GetPanelDef());
    defs.UnregisterDef(&glyphPanel.GetPanelDef());
    defs.UnregisterDef(&heroBars.GetWindowDef());
    defs.UnregisterDef(&levelUps.GetPanelDef());
    defs.UnregisterDef(&glyphButtons);
    defs.UnregisterDef(&levelBar);
    defs.UnregisterDef(&score);
    defs.UnregisterDef(&replaySeeking);
    defs.UnregisterDef(&replayBar);
    CheckFrontEnd(frontEnd, loadPanel);
    FUZZ_CHECK(std::isfinite(quitMatch.quitButtonEnableDelay));
    FUZZ_CHECK(std::isfinite(alert.buttonEnableDelay));
    defs.UnregisterDef(&changeMappingDialog.GetKeybindChangeMappingDialogDef());
    defs.UnregisterDef(&optionsDialog.GetOptionsDialogDef());
    defs.UnregisterDef(&appeal);
    defs.UnregisterDef(&alert);
    defs.UnregisterDef(&lan);
    defs.UnregisterDef(&quitMatch);
    defs.UnregisterDef(&menu);
    defs.UnregisterDef(&loadPanel.GetLoadDef());
    defs.UnregisterDef(&messageDialog.GetMessageDialogDef());
    defs.UnregisterDef(&frontEnd);
    defs.UnregisterDef(&abilityButtons);
    defs.UnregisterDef(&itemBar);
    defs.UnregisterDef(&hud);
    defs.UnregisterDef(&mainView);
    for (WindowDef* def :
         {static_cast<WindowDef*>(&plainToggleBox.GetDef()), static_cast<WindowDef*>(&fullToggleBox.GetDef()),
          static_cast<WindowDef*>(&plainSlider.GetDef()), static_cast<WindowDef*>(&fullSlider.GetDef())})
        defs.UnregisterDef(def);
    defs.UnregisterDef(&checkBox);
    defs.UnregisterDef(&listBox);
    defs.UnregisterDef(&textEntry);
    defs.UnregisterDef(&multiLayout);
    for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
        defs.UnregisterDef(library.LibraryDef(static_cast<ScreenStyleComponentType>(i)));
    defs.UnregisterDef(&tips);
    defs.UnregisterDef(&infoCard);
    defs.UnregisterDef(&overlay);
    defs.UnregisterDef(&inputStrings);
    defs.UnregisterDef(&feedback);
    defs.UnregisterDef(&first);
    defs.UnregisterDef(&second);
    defs.Teardown();
    g_screenLibrary = previousLibrary;

    // The same bytes as the splash screen's definition: whatever they hold, the name stays a
    // terminated text within its buffer.
    if (!FUZZ_CHECK(!root.Write("Window/SplashScreen.window", data, size).empty()))
        return;
    SplashScreen::BackdropTextureName name;
    name = "Unchanged";
    SplashScreen::LoadDefinition(name);
    FUZZ_CHECK(std::strlen(name.GetBuffer()) <= static_cast<size_t>(SplashScreen::kMaxBackdropTextureNameLength));
}
