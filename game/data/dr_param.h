// Row of the table "Param": one named parameter; each reader parses Value in its own form. The parameter X
// is the first row whose Name is X. The economy calculator and the line conveyor read their own parameters.
#pragma once

#include <any>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/data_row_base.h"

namespace Quillory {

class DRParam : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    // Parameter name, matched exactly.
    const std::string& Name() const { return m_Name; }
    // Raw value text.
    const std::string& Value() const { return m_Value; }

    // Readers with a default: a missing row gives the default, and so does a value that does not read
    // (logged as a warning with the name and the value).
    static int AdvertisementBurger();        // "Advertisement_Burger", 3
    static int AdvertisementInterstitial();  // "Advertisement_Interstitial", 60 seconds
    static int AdvertisementLevelUp();       // "Advertisement_LevelUp", 3
    static int AdvertisementOffline();       // "Advertisement_Offline", 3
    static int AdvertisementTimeDisppear();  // "Advertisement_Time_Disppear", 10 seconds
    // "Advertisement_Time_Interval" min,max seconds, (45, 60).
    static std::pair<int, int> AdvertisementTimeInterval();
    // "Advertisement_Type" weights of the two offer kinds, (10, 10).
    static std::pair<int, int> AdvertisementType();
    static int AdvertisementLevel();          // "Advertisement_level", 3
    static int ChallengeColdTime();           // "Challenge_ColdTime", 300 seconds
    static float CustomerMovement();          // "Customer_Movement", 0.02
    static int ShopFreeDiamondsColdTime();    // "Shop_FreeDiamonds_ColdTime", 10 minutes
    static int ShopFreeDiamondsQuantity();    // "Shop_FreeDiamonds_Quantity", 50
    static int ShopFreeDiamondsTimePerDay();  // "Shop_FreeDiamonds_TimePerDay", 5
    static int ShopManagerLobbyMultiple();    // "Shop_Manager_Lobby_Multiple", 2
    static int ShopManagerNightMultiple();    // "Shop_Manager_Night_Multiple", 2 (the shop's default)

    // Readers of rows the data must hold: none, logged as an error naming the parameter, when the row is
    // missing or its value does not read.
    static std::optional<int> AdvertisementMultipleAdd();  // "Advertisement_Multiple_Add", seconds
    static std::optional<int> AdvertisementMultipleMax();  // "Advertisement_Multiple_Max", seconds
    // "Challenge_CustomeShow" a,b: a wait drawn from a up to b - 1 seconds.
    static std::optional<std::pair<int, int>> ChallengeCustomeShow();
    // "Shop_BuyCoins_Less" / "Shop_BuyCoins_More": diamond prices of the smaller / larger coin pack for the
    // first, second, and third and later purchase of the day (fewer than three entries is an error).
    static std::optional<std::vector<int>> ShopBuyCoinsLess();
    static std::optional<std::vector<int>> ShopBuyCoinsMore();
    // Rows 25 and 26 read by id: the diamonds of the new-player gift and of the diamonds-only gift.
    static std::optional<int> FreshGiftDiamonds();
    static std::optional<int> FreshGiftOnlyDiamonds();

private:
    int m_Id = 0;
    std::string m_Name;
    std::string m_Value;
};

}  // namespace Quillory
