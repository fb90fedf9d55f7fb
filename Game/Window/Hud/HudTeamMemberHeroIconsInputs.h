// The HUD's hero icons of the player's team members as the cursor inputs reach them.
#pragma once

struct Point;
class CursorInputEventParams;

class HudTeamMemberHeroIconsInputs
{
public:
    // cursor: screen pixels. When a member's hero icon takes it, params get the location
    // TeamMemberHeroIcon and that member's hero unit, without a terrain point, and the answer is
    // true; otherwise params stay as they are.
    virtual bool FillCursorParams(const Point& cursor, CursorInputEventParams& params) = 0;

protected:
    ~HudTeamMemberHeroIconsInputs() = default;
};
