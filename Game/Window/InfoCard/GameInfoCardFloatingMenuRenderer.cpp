/*
 * Fills an info card with one floating-menu action by calling the renderer for the title, the
 * description and then the optional sections. The action's number selects its entry in the card
 * definition, and the title, description and disabled text come from that entry. The address and
 * the disabled reason depend on url and isEnabled independently of each other, so a card can have
 * both, either or neither.
 */
#include "Game/Window/InfoCard/GameInfoCardFloatingMenuRenderer.h"

#include "Core/Utility/Output.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"

void GameInfoCardFloatingMenuRenderer::Render(GameInfoCardRenderer& renderer, FloatingMenuAction action, bool isEnabled,
                                              const char* url)
{
    if (!ASSERT(action != FloatingMenuAction::Invalid))
        return;
    const GameInfoCardFloatingMenuRendererDef& menu = renderer.GetDef().floatingMenuRendererDef;
    const int32_t index = static_cast<int32_t>(action);
    if (!ASSERT_AS(menu.actionDefs.IsIndexValid(index), "IsIndexValid(i)"))
        return;
    const FloatingMenuActionDef& actionDef = menu.actionDefs[index];
    renderer.AddTitle(GameInfoCardTitleType::Standard, actionDef.icon.GetBrush(), actionDef.titleText.GetText());
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              actionDef.descriptionText.GetText());
    renderer.AddSectionGap();
    // The null test comes first because url[0] reads through the pointer.
    if (url != nullptr && url[0] != '\0')
    {
        renderer.BeginSection();
        renderer.AddLabelAndValue(GameInfoCardTextColor::Info, menu.urlLabelText.GetText(), url);
        renderer.AddSectionGap();
    }
    if (!isEnabled)
    {
        renderer.BeginSection();
        renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Unavailable,
                                  actionDef.disabledText.GetText());
        renderer.AddSectionGap();
    }
}
