#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/content/Asset.h"
#include "engine/content/EnumInfo.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Registry.h"
#include "engine/storage/Obscured.h"

namespace game {

// The free-gold offer: what one watched video is worth, its caption and the claim clip. The free-coin kind
// takes its amount from the remote value of free gold per video.
class FreeGoldConfig : public engine::Asset {
  public:
    ENGINE_TYPE_NAME(FreeGoldConfig)

    enum class PRODUCT : int { free_coin = 0 };

    PRODUCT eProduct = PRODUCT::free_coin;
    std::string strDes;
    engine::ObscuredInt iGemToAdd = 0;
    engine::AudioClip* auClaim = nullptr;

    // "+" and the amount for free coins, else the description.
    std::string strDES() const;
    int iGEM_TO_ADD() const;

    // The grant: adds the amount to the balance (which saves), plays the claim clip, posts OnGoldGranted.
    virtual void Get(bool isInitGame);
    // The balance after a grant, held inside the int range: a remote amount near the limit must not wrap
    // the player's gold around to a negative balance.
    static int BalanceAfterGrant(int balance, int amount);
    // Opens the free-gold popup when the popup manager exists.
    void WatchAdToFreeCoin() const;

    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game

ENGINE_ENUM(game::FreeGoldConfig::PRODUCT, {"free_coin", 0})
