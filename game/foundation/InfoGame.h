#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Obscured.h"
#include "game/foundation/TheEnumManager.h"

namespace game {

// The game's facts for one store build: its name, links, contact address and ad unit ids, and the link and
// mail actions the menus call.
class InfoGame : public engine::Asset {
  public:
    ENGINE_TYPE_NAME(InfoGame)

    TheEnumManager::PLATFORM ePlatform = TheEnumManager::PLATFORM::google_play;
    std::string strBudleId;
    std::string NAME_GAME;
    std::string strLinkMoreGame;
    std::string strLinkLike;
    std::string strFacebook;
    std::string strWebsite;
    std::string strPrivacyPolicyLink;
    engine::Sprite* sprLogoPNG = nullptr;
    std::string strEmailReport;
    std::string strEmailUser;
    engine::ObscuredString strAds_IdPublisher;
    engine::ObscuredString strAds_Id_Banner;
    engine::ObscuredString strAds_Id_Interstitital;
    engine::ObscuredString strAds_Id_VideoReward;
    engine::ObscuredString strAds_Id_Native;
    engine::ObscuredString strAds_Open;
    std::vector<std::string> ListTestDevicesId;
    engine::ObscuredString strSecondaryAdsId;

    // Each opens its link, unless the link is empty.
    void OpenTuvrekWeb() const { OpenLink(strWebsite); }
    void OpenFacebook() const { OpenLink(strFacebook); }
    void OpenStoreLink() const { OpenLink(strLinkMoreGame); }
    void OpenGameLink() const { OpenLink(strLinkLike); }
    void OpenPrivacypolicy() const { OpenLink(strPrivacyPolicyLink); }

    void SentContactMail() const;
    std::string ContactMailUrl() const;
    // Form-style URL escaping with every space written as %20.
    static std::string MyEscapeURL(std::string_view text);

    void VisitFields(engine::FieldVisitor& v) override;

  private:
    static void OpenLink(const std::string& link);
};

}  // namespace game
