#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The game's ids on the publisher's accounts: leaderboards, achievements by encyclopedia index and store
/// products. They are read from the account settings when asked, so they follow the settings in force.
class KVOGame {
public:
    static std::string LEADERBOARD_HEIGHT();
    static std::string LEADERBOARD_MONEY();
    /// Also the main leaderboard, opened by the leaderboard button.
    static std::string LEADERBOARD_SCORE();
    /// The diamond board's Android id.
    static std::string LEADERBOARD_DIAMOND();
    /// Encyclopedia index to achievement id, 64 entries.
    static std::map<std::int32_t, std::string> ACHIEVEMENTS_LIST();
    static std::optional<std::string> achievementFor(std::int32_t encyclopediaIndex);

    /// The store id of a product constant; a constant the settings leave out gets a local id.
    static std::string productId(std::string_view constant);
    static std::string IAP_REMOVE_ADS() { return productId("IAP_REMOVE_ADS"); }
    /// The older name of the ads-removal product: the same store id, so every check of both tests one product.
    static std::string IAP_REMOVE_ADS_OLD_IOS() { return IAP_REMOVE_ADS(); }
    static std::string IAP_MONEY_PACK_1() { return productId("IAP_MONEY_PACK_1"); }
    static std::string IAP_MONEY_PACK_2() { return productId("IAP_MONEY_PACK_2"); }
    static std::string IAP_MONEY_PACK_3() { return productId("IAP_MONEY_PACK_3"); }
    static std::string IAP_MONEY_PACK_4() { return productId("IAP_MONEY_PACK_4"); }
    static std::string IAP_MONEY_PACK_5() { return productId("IAP_MONEY_PACK_5"); }
    static std::string IAP_MONEY_SPECIAL_1_SKI() { return productId("IAP_MONEY_SPECIAL_1_SKI"); }
    static std::string IAP_MONEY_SPECIAL_2_SKI() { return productId("IAP_MONEY_SPECIAL_2_SKI"); }
    static std::string IAP_MONEY_SPECIAL_3_SKI() { return productId("IAP_MONEY_SPECIAL_3_SKI"); }
};
