// The shop's price tiles as the launch scene carries them: the skip tile names the price a skip charges.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameData.h"
#include "game/ui/Shop.h"
#include "tests/content/game_content_fixture.h"

namespace {

class ShopPrices : public content_test::GameContentTest {};

TEST_F(ShopPrices, TheSkipTileShowsThePriceASkipChargesBeforeAnyRemoteValue) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
    auto* manager = game::TheUIManager::GetInstance();
    ASSERT_TRUE(manager);
    auto* shop = dynamic_cast<game::Shop*>(manager->FindPopup(game::TheUIManager::POP_UP::shop));
    ASSERT_TRUE(shop);
    const engine::Transform* amount = shop->transform().Find("Panel/PricesPage/Skip/Amount");
    ASSERT_TRUE(amount) << "the skip tile has no amount";
    const auto* text = amount->gameObject()->GetComponent<engine::Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, std::to_string(game::GameData{}.iSKIP_PUZZLE_COIN_PRICE()));
}

}  // namespace
