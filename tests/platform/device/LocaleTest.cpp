/*
 * Checks the path from locale environment variables to a language and country pair, and from there
 * to a SystemLanguage value and its name. The variables come from a map instead of the process
 * environment, so results don't depend on the machine running the tests.
 */
#include "platform/device/Locale.h"

#include <gtest/gtest.h>
#include <map>

using namespace platform;

namespace {

Locale fromVariables(std::map<std::string, std::string> variables) {
    // A null pointer means the variable is unset, which differs from one set to an empty string.
    // The returned pointer refers into the map, which lives until fromEnvironment has returned.
    return Locale::fromEnvironment([&](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    });
}

} // namespace

TEST(Locale, ParsesPosixLocaleNames) {
    EXPECT_EQ(Locale::parse("de_AT.UTF-8@euro"), (Locale{"de", "AT"}));
    EXPECT_EQ(Locale::parse("pt_BR"), (Locale{"pt", "BR"}));
    EXPECT_EQ(Locale::parse("en"), (Locale{"en", ""}));
    EXPECT_EQ(Locale::parse("C.UTF-8"), Locale{});
    EXPECT_EQ(Locale::parse("POSIX"), Locale{});
}

TEST(Locale, TakesLcAllThenLcMessagesThenLang) {
    EXPECT_EQ(fromVariables({{"LANG", "pl_PL.UTF-8"}}), (Locale{"pl", "PL"}));
    EXPECT_EQ(fromVariables({{"LANG", "pl_PL.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}), (Locale{"ru", "RU"}));
    EXPECT_EQ(fromVariables({{"LANG", "pl_PL"}, {"LC_MESSAGES", "ru_RU"}, {"LC_ALL", "ja_JP"}}), (Locale{"ja", "JP"}));
    // An empty LC_ALL counts as unset, so the lookup goes on to LANG.
    EXPECT_EQ(fromVariables({{"LC_ALL", ""}, {"LANG", "fr_FR"}}), (Locale{"fr", "FR"}));
    EXPECT_EQ(fromVariables({}), Locale{});
}

TEST(Locale, MapsOntoThePlatformLanguageList) {
    EXPECT_EQ(Locale::parse("de_DE").systemLanguage(), SystemLanguage::German);
    EXPECT_EQ(Locale::parse("nb_NO").systemLanguage(), SystemLanguage::Norwegian);
    EXPECT_EQ(Locale::parse("hr_HR").systemLanguage(), SystemLanguage::SerboCroatian);
    // Chinese is the case where the country decides: CN gives simplified, TW traditional.
    EXPECT_EQ(Locale::parse("zh_CN").systemLanguage(), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(Locale::parse("zh_TW").systemLanguage(), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(Locale::parse("hi_IN").systemLanguage(), SystemLanguage::Hindi);
    EXPECT_EQ(Locale::parse("eo").systemLanguage(), SystemLanguage::Unknown);
    EXPECT_EQ(Locale{}.systemLanguage(), SystemLanguage::Unknown);
    EXPECT_EQ(systemLanguageName(SystemLanguage::SerboCroatian), "SerboCroatian");
    EXPECT_EQ(systemLanguageName(SystemLanguage::Hindi), "Hindi");
    EXPECT_EQ(systemLanguageName(SystemLanguage::Afrikaans), "Afrikaans");
}
