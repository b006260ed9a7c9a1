#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/time/DateTime.h"

namespace qv {

/// Keeps the progress in the preference store and on the game server. The one in the first scene loads it and lives on;
/// it saves on every scene load and pause outside the opening scenes, and on quitting.
class DataManager final : public Component {
public:
    static void Describe(Schema<DataManager>& schema);

    static inline Ref<DataManager> Instance;

    /// Loads the stored progress or, on a first start, stores the present one.
    static void GameLaunch();
    /// Everything but the tutorial steps and the VIP dates.
    static void SaveGame();
    /// Also the tutorial steps and the VIP dates. A missing or damaged entry leaves its value as it is.
    static void LoadGame();
    static void SaveTutorial();
    /// Sets both VIP dates and stores them, without their time of day.
    static void SaveDayVIP(DateTime now);

    /// Sends the whole progress, and the units that arena opponents meet. The outcome is only logged. After a start
    /// that did not load the progress whole, the cloud save is read first, and restored where it holds more; until it
    /// has been read, nothing is sent, so that what the damage reset never replaces it.
    void UploadData(const std::string& userId);
    /// Sends the arena team behind a waiting overlay. The outcome is only logged.
    Routine UploadFormationPVP(const std::string& jsonData, int power, const std::string& userID,
                               std::string_view version) const;
    void SetFormationTeam(const std::string& jsonData, int power, const std::string& userID, std::string_view version);
    /// Tells the server, behind a waiting overlay, that this player uses up an attack.
    void MakeBattleUser(const std::string& userID);

    void OnCreate() override;
    void OnStart() override;
    void OnSceneLoaded(std::string_view scene) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void LoadTutorial();
    static void LoadDayVIP();

    Routine ReadCloudThenUpload(std::string userId);

    /// The progress was not loaded whole at the start, and the cloud save has not been read since.
    static inline bool cloudUnread = false;
    RoutineHandle readingCloud;

    Routine BehindOverlay(Routine request) const;

    TemplateRef _dialogLoading;
};

} // namespace qv
