/*
 * Fills the card renderer with one buff's sections in a fixed order: title and description,
 * duration, source, value lines, trait tags. Render checks the buff once, and the private steps
 * dereference it relying on that check. What is shown comes from the buff and its definition,
 * while labels and tag texts come from the card's definition. The duration and source steps return
 * before opening a section when they have nothing to show.
 */
#include "Game/Window/InfoCard/GameInfoCardBuffRenderer.h"

#include "Core/Type/Float.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/UnitOwnership.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"
#include "Game/Window/InfoCard/GameInfoCardWorldActionValueRenderer.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"

GameInfoCardBuffRenderer::GameInfoCardBuffRenderer(GameInfoCardRenderer& renderer_, const Entity* buff_)
    : renderer(renderer_)
    , buff(buff_)
{
}

void GameInfoCardBuffRenderer::Render()
{
    if (!ASSERT_AS(buff != nullptr && buff->IBuff() != nullptr, "_buff != NULL"))
        return;
    const BuffUiDef& ui = buff->IBuff()->Def().ui;
    renderer.AddTitle(GameInfoCardTitleType::Standard, ui.buffWindowIcon.GetBrush(), ui.name.GetText());
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              ui.description.GetText());
    renderer.AddSectionGap();
    AddDuration();
    AddSource();
    AddInfoCardValues();
    AddTraitTags();
}

void GameInfoCardBuffRenderer::AddDuration()
{
    const IBuff& part = *buff->IBuff();
    const BuffUiDef& ui = part.Def().ui;
    bool isShown = ui.durationBarVisibility == DurationBarVisibility::Always;
    // The index picks one of three buff values. An index of 3 is reported and hides the line, as
    // the && stops before BuffFloatValue is called with it; a value of exactly 0 hides the line
    // too.
    if (ui.durationBarVisibility == DurationBarVisibility::BuffFloatValueGreaterThanZero)
    {
        const int32_t index = ui.durationBarVisibilityBuffFloatValueIndex;
        isShown = ASSERT_AS(index >= 0 && index < 3, "IsIndexValid(i)") && part.BuffFloatValue(index) > 0.0f;
    }
    if (!isShown)
        return;
    renderer.BeginSection();
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, renderer.GetDef().buffRendererDef.durationLabel.GetText(),
                              Float::ToString(part.DisplayedDuration(), FloatFormat::RoundOneDecimal).GetBuffer());
    renderer.AddSectionGap();
}

void GameInfoCardBuffRenderer::AddSource()
{
    const IBuff& part = *buff->IBuff();
    const Entity* source = part.ProxySourceActorForUi();
    if (source == nullptr || source->Def() == nullptr)
        return;
    // The definition's name is the fallback, kept when the source has no player index, the buff
    // has no world or no player is found.
    const char* name = source->Def()->entityDefId.GetName();
    const Entity* player = nullptr;
    const int32_t playerIndex = part.OwnershipOfSourceActorForUi().playerIndex;
    // Testing for -1 first lets a source without a player pass silently; other indices out of
    // range are reported.
    if (playerIndex != -1 && buff->World() != nullptr &&
        ASSERT_AS(playerIndex >= 0 && playerIndex < WorldPlayers::kMaxPlayerCount, "players.IsIndexValid(i)"))
    {
        player = buff->World()->Players().GetPlayer(playerIndex);
        if (player != nullptr && player->IPlayer() != nullptr)
            name = player->IPlayer()->name.GetBuffer();
    }
    if (name == nullptr || name[0] == '\0')
        return;
    // Without a player found the colour is Enemy, even though the name shown is then the source
    // definition's.
    const GameInfoCardTextColor color =
        player != nullptr && UnitOwnership::IsOnPlayersTeam(part.OwnershipUnit(), player)
            ? GameInfoCardTextColor::Friendly
            : GameInfoCardTextColor::Enemy;
    renderer.BeginSection();
    renderer.AddLabelAndValue(color, renderer.GetDef().buffRendererDef.sourceUnitLabel.GetText(), name);
    renderer.AddSectionGap();
}

void GameInfoCardBuffRenderer::AddInfoCardValues()
{
    GameInfoCardWorldActionValueRenderer values(renderer);
    // The lines below are built from these parameters, so they are filled in and flagged as
    // present before the loop.
    buff->IBuff()->CreateWorldActionParams(values.params);
    values.hasActionParams = true;
    renderer.BeginSection();
    for (WorldActionValueType valueType : buff->IBuff()->Def().ui.infoCardValues)
        values.AddBuffValueLine(*buff, valueType);
    renderer.AddSectionGap();
}

void GameInfoCardBuffRenderer::AddTraitTags()
{
    const GameInfoCardBuffRendererDef& def = renderer.GetDef().buffRendererDef;
    renderer.BeginSection();
    for (BuffTrait trait : buff->IBuff()->Def().buffTraits)
    {
        const int32_t i = static_cast<int32_t>(trait);
        // The trait's number is its index in the tag table; one outside it is reported and
        // skipped, and the remaining traits still show.
        if (!ASSERT_AS(def.buffTraitTags.IsIndexValid(i), "IsIndexValid(i)"))
            continue;
        const char* tag = def.buffTraitTags[i].GetText();
        if (tag != nullptr && tag[0] != '\0')
            renderer.AddText(GameInfoCardTextFont::Value, GameInfoCardTextColor::Info, tag);
    }
    renderer.AddSectionGap();
}
