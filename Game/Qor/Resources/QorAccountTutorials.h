// Which practice tutorials the account has completed, each rewarded once by the online service:
// a completed tutorial is registered with the service, whose answer applies the reward and sets
// the tutorial's flag. Kept across runs in the user's cloud as "qor_account_tutorials.json"
// (version 2, the completed tutorials' names in type order), read once at start-up and written at
// shutdown when changed. The flags describe the account's file, not the connection, so a reset of
// the client keeps them. The file is outside input: one above kMaxFileBytes is reported and read as
// empty, one of another version or not an object loads nothing. Main thread only.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/FixedArray.h"
#include "Game/ServiceRecords/QorEnums.h"

class QorClient;

namespace Qor
{
class RegisterCompletedTutorialResponse;
} // namespace Qor

class QorAccountTutorials
{
public:
    static constexpr const char* kFileName = "qor_account_tutorials.json";
    static constexpr int32_t kFileVersion = 2;
    static constexpr int32_t kMaxFileBytes = 64 * 1024;

    explicit QorAccountTutorials(QorClient& client);

    bool HasCompletedAllTutorials() const;
    bool HasCompletedTutorial(Qor::TutorialType tutorialType) const;
    // False, and nothing sent, for a tutorial completed already; else RegisterCompletedTutorial.
    bool RegisterCompletedTutorialIfNotCompleted(Qor::TutorialType tutorialType);
    // Sends the registration (again, while an answer is still to come); whether it was sent. A type
    // outside the two and a completed tutorial are reported and send nothing.
    bool RegisterCompletedTutorial(Qor::TutorialType tutorialType);
    // Logged; an Ok answer applies the reward and sets the flag of a known type; every answer is
    // announced as TutorialCompletionRegistered with its good changes.
    void OnRegisterCompletedTutorialResponse(const Qor::RegisterCompletedTutorialResponse& response);

    // Clears the flags, then reads the cloud file.
    void LoadFile();
    // Writes the flags whole to the cloud file; the caller clears isChanged.
    void SaveFile();
    // The file's text into the flags (cleared first), its faults logged.
    void Parse(const char* text);
    DynamicString ToJson() const;

    // Set when an answer completed a tutorial.
    bool isChanged = false;

private:
    // Reports an Invalid type and one outside the two.
    static bool IsTypeKnown(Qor::TutorialType tutorialType);

    QorClient& client;
    FixedArray<bool, Qor::kTutorialTypeCount> hasCompletedTutorial;
};
