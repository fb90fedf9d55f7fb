/*
 * Drops the result of HandleCursorAction, since no command follows a declined click.
 */
#include "Game/Input/Cursor/HeroAttackOnlyCursorInput.h"

HeroAttackOnlyCursorInput::HeroAttackOnlyCursorInput()
    : CursorInput(GameInputId::HeroAttackOnlyCursor)
{
}

void HeroAttackOnlyCursorInput::OnPressed()
{
    HandleCursorAction(BuildEventParams());
}
