// One attribute row of a details panel ("HeroAttributePanel"): the attribute's icon and name, and
// for the shown player its last detected value, with a related second value for six attributes,
// each coloured by whether it is the highest of the players compared. Its card breaks down the
// value (or the second value) under the cursor. Drawn in one "HeroAttributePanel" paint batch.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroAttributePanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Entity;
class Hud;
class HeroOverviewAttributeSummaryPanel;
class PaintBatch;

class HeroAttributePanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "HeroAttributePanel";
    static constexpr int32_t kValueTextCapacity = 256;

    HeroAttributePanel();
    ~HeroAttributePanel() override;
    HeroAttributePanel(const HeroAttributePanel&) = delete;
    HeroAttributePanel& operator=(const HeroAttributePanel&) = delete;

    // The summary panel, the HUD and the attribute (Invalid for none); an attribute a snapshot
    // does not hold is reported and assigned all the same.
    void Assign(HeroOverviewAttributeSummaryPanel* summaryPanel, const Hud* hud, UnitAttributeType type);
    UnitAttributeType AttributeType() const { return attributeType; }
    // The related attribute drawn beside the value; Invalid for rows without one.
    static UnitAttributeType SecondAttribute(UnitAttributeType type);
    // Whether a last detected state keeps its own value of the attribute.
    static bool IsPartOfLastDetectedState(UnitAttributeType type);

    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    // The last drawn texts: the label, and the values (empty without a player).
    const char* LabelText() const { return labelText.GetBuffer(); }
    const char* ValueText() const { return valueText; }
    const char* SecondValueText() const { return secondValueText; }
    HeroAttributePanelDef& GetDef() { return def; }
    // The renders that drew the shown player's value in its font.
    int32_t DrawnValueCount() const { return drawnValueCount; }

private:
    Entity* Player() const;
    // Formats, colours and draws one value of the player's last detected state.
    void RenderValue(PaintBatch& batch, const Entity& player, UnitAttributeType type, const WindowLayout& layout,
                     char* text);

    HeroOverviewAttributeSummaryPanel* summaryPanel = nullptr;
    const Hud* hud = nullptr;
    UnitAttributeType attributeType = UnitAttributeType::Invalid;
    DynamicString labelText;
    char valueText[kValueTextCapacity] = {};
    char secondValueText[kValueTextCapacity] = {};
    int32_t drawnValueCount = 0;
    HeroAttributePanelDef def;
};
