/*
 * Signs the player in and brings the local progress and the cloud save together before the map
 * opens. A game service login passes through GetDataUser, which restores the save it finds or else
 * hands over to CreateUser; a guest goes straight to the map. The loading dialog goes on when the
 * download starts, and only GiveUp takes it off, since success leaves the scene.
 */
#include "arena/protocol/GameServer.h"
#include "core/Utils.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "frontend/Dialog_Loading.h"
#include "frontend/title/LoginKind.h"
#include "platform/Platform.h"
#include "state/DataManager.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

/// The sign-in dialog. An account's cloud save replaces the local progress; an account without one gets it.
class SocialLoginController final : public Component {
public:
    static void Describe(Schema<SocialLoginController>& schema)
    {
        schema.Required("_loadingDialog", &SocialLoginController::_loadingDialog)
            .Operation("LoginWithGoogle", &SocialLoginController::LoginWithGoogle)
            .Operation("LoginWithGuest", &SocialLoginController::LoginWithGuest)
            .Operation("DownloadDataFromServer", &SocialLoginController::DownloadDataFromServer)
            .Operation("CloseLoginDialog", &SocialLoginController::CloseLoginDialog);
    }

private:
    void LoginWithGoogle()
    {
        Platform::Current().gameService.Authenticate(*this, [this](const std::optional<GameService::Player>& player) {
            if (!player) {
                using Localization::BySystemLanguage;
                // GiveUp is not needed here, because the loading dialog is still off at this
                // point.
                Platform::Current().shell.ShowPopup(BySystemLanguage("Login Failed", "Đăng nhập thất bại"),
                                                    BySystemLanguage("Please check your connection and try again!",
                                                                     "Hãy kiểm tra kết nối mạng và thử lại!"),
                                                    "Ok");
                return;
            }
            StartRoutine(GetDataUser(player->id, player));
        });
    }

    void LoginWithGuest()
    {
        StoreLogin(LoginKind::Guest);
        EnterMap();
    }

    void DownloadDataFromServer(std::string userID) { StartRoutine(GetDataUser(std::move(userID), std::nullopt)); }
    void CloseLoginDialog() { Object().SetActive(false); }

    // The arguments are taken by value because the routine goes on after its caller has returned.
    // `signingIn` is empty when only a download was asked for; the file id, avatar and login kind
    // then stay as they were.
    Routine GetDataUser(std::string userID, std::optional<GameService::Player> signingIn)
    {
        _loadingDialog->SetActive(true);
        auto save = GameServer::GetUserData(userID);
        co_await save;
        // Has to be tested before the save itself: an empty result means an account without a save
        // only once failure is ruled out. Otherwise a lost connection would lead to CreateUser.
        if (save.Failed()) {
            // A cloud save that cannot be restored whole is no network trouble, and trying again would not help.
            GiveUp(Localization::Get(save.Malformed() ? "cloudSaveRefused" : GameServer::kNetworkFailureKey));
            co_return;
        }

        // Not sooner: the map uploads under this id, and would overwrite a cloud save that was never read.
        if (signingIn) {
            GameStatic::_myFile = signingIn->id;
            GameStatic::_avatar = signingIn->avatarUrl;
            StoreLogin(LoginKind::GameService);
        }
        if (save) {
            save->Restore();
            DataManager::SaveTutorial();
            EnterMap();
        } else {
            // The loading dialog stays on, so the player sees the download and the upload as one
            // wait.
            StartRoutine(CreateUser(userID));
        }
    }

    Routine CreateUser(std::string userID)
    {
        auto created = GameServer::CreateUserData(userID);
        co_await created;
        if (created.Failed()) {
            // Signing in has already stored `LoginKind::GameService`, which must not stand as the
            // last login when the account could not be set up.
            StoreLogin(LoginKind::None);
            GiveUp(Localization::Get(GameServer::kNetworkFailureKey));
        } else {
            EnterMap();
        }
    }

    void GiveUp(const std::string& reason)
    {
        _loadingDialog->SetActive(false);
        Utils::ShowToast(reason);
    }

    static void EnterMap() { Dialog_Loading::ChangeScene("map"); }

    Ref<SceneObject> _loadingDialog;
};

} // namespace

REGISTER_COMPONENT(SocialLoginController);

} // namespace qv
