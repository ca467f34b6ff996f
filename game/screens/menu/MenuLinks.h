#pragma once

#include <functional>
#include <string>

/// The pages the menus open: account-bound addresses from the "menuLinks" section of the account settings
/// (keys likeUs, sequel, social1, social2, website, faq, contact), the store page from its own setting. An
/// address left out opens nothing.
class MenuLinks {
public:
    static constexpr const char* LIKE_US = "likeUs";
    static constexpr const char* SEQUEL = "sequel";
    static constexpr const char* SOCIAL_1 = "social1";
    static constexpr const char* SOCIAL_2 = "social2";
    static constexpr const char* WEBSITE = "website";
    static constexpr const char* FAQ = "faq";
    static constexpr const char* CONTACT = "contact";
    static constexpr const char* STORE_PAGE = "storePage";

    /// Diamonds of the one-time like-us gift, kept in the preference until given.
    static constexpr const char* LIKE_US_GIFT_KEY = "toAddDiamongs";
    static constexpr int LIKE_US_GIFT = 30;

    static std::string address(const std::string& name);
    /// Hands the page's address to the game's link opener.
    static void open(const std::string& name);
    /// The like-us gift once, saved, then the like-us page on every call.
    static void likeUs();
};
