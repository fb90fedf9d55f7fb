// The feedback a player gets when an action of theirs is refused or changes a mode: one message,
// one sound and one voice line of the player's hero. One report is a bracket: BeginFeedback, any
// number of AddFeedback, then EndFeedback with the name of the context; only the first id added
// inside a bracket is shown, so each report below adds its candidates in their order of
// precedence. The game object makes one with its client; the HUD shows the last message.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/Input/Feedback/InputFeedbackDef.h"
#include "Game/Input/Feedback/InputFeedbackId.h"
#include "Game/UserInterface/UnitSelectionMode.h"

class IncreaseAbilityLevelQuery;
class PurchaseItemQuery;
class TargetConstraintSatisfiedQuery;
class UseAbilityQuery;
class WorldClient;
struct PointTargetQuery;

class InputFeedbackSystem
{
public:
    static constexpr const char* kNoFeedbackWarning = "*** Warning: No Input Feedback added for '%s'.";

    // worldClient may be null: no time and no voice line then.
    explicit InputFeedbackSystem(WorldClient* worldClient = nullptr);
    // No bracket may be open.
    virtual ~InputFeedbackSystem();
    InputFeedbackSystem(const InputFeedbackSystem&) = delete;
    InputFeedbackSystem& operator=(const InputFeedbackSystem&) = delete;

    virtual void BeginFeedback();
    // parameterText may be null; it fills the message's one parameter.
    virtual void AddFeedback(InputFeedbackId id, const char* parameterText);
    virtual void EndFeedback(const char* contextName);

    // The reports, each one bracket under its own name.
    void UseAbility(const UseAbilityQuery& query);
    void IsTargetValid(const TargetConstraintSatisfiedQuery& query);
    void IsPointTargetValid(const PointTargetQuery& query);
    void PurchaseItem(const PurchaseItemQuery& query);
    void PurchaseGlyph(const PurchaseItemQuery& query);
    virtual void IncreaseAbilityLevel(const IncreaseAbilityLevelQuery& query);
    virtual void AddUnitSelectionModeChanged(UnitSelectionMode mode);

    // The client whose world times the feedback and whose hero speaks it, from now on; may be null.
    void SetWorldClient(WorldClient* client) { worldClient = client; }

    // After a match: nothing shown, at time 0.
    void Reset();

    InputFeedbackDef& GetDef() { return def; }
    const InputFeedbackDef& GetDef() const { return def; }
    InputFeedbackId GetLastId() const { return lastId; }
    const char* GetLastText() const { return lastText.GetBuffer(); }
    // The world client's tick in seconds when the last feedback was added.
    float GetLastSeconds() const { return lastSeconds; }

private:
    void AddUseAbility(const UseAbilityQuery& query);
    void AddTargetFilterTrait(const TargetConstraintSatisfiedQuery& query);
    void AddTargetOwnership(const TargetConstraintSatisfiedQuery& query);
    // The slot, owned maximum and exclusivity rules that both purchases share; true when one
    // applied, which ends the report.
    bool AddPurchaseOwnership(const PurchaseItemQuery& query, InputFeedbackId noSlot, InputFeedbackId maxCount);

    WorldClient* worldClient;
    InputFeedbackDef def;
    bool isAddingFeedback = false;
    bool wasFeedbackAdded = false;
    InputFeedbackId lastId = InputFeedbackId::Invalid;
    DynamicString lastText;
    float lastSeconds = 0.0f;
};
