#include "framework/localization/KVOFontMgr.h"

#include "framework/gui/widgets/KVOWidgetHooks.h"
#include "framework/localization/KVOLocalizedLabel.h"
#include "platform/scene/FieldTraits.h"

#include <array>
#include <string_view>

MULVER_REGISTER_COMPONENT(KVOFontMgr)
MULVER_REGISTER_COMPONENT(TulvoFontMgr)

namespace {

KVOFontMgr* liveManager = nullptr;

KVOFontMgr::LanguageSetting& languageSetting() {
    static KVOFontMgr::LanguageSetting setting;
    return setting;
}

struct LanguageFace {
    std::string_view language;
    std::string_view face;
};

// Faces of Debian's font packages: Noto Sans covers the Latin and Cyrillic languages, Noto Sans Devanagari
// Hindi. The listed packages have no CJK face, so those languages use the default face and its fallback.
constexpr std::string_view kLatinFace = "NotoSans-Regular.ttf";
constexpr std::array<LanguageFace, 18> kLanguageFaces = {{
    {"English", kLatinFace},
    {"Russian", kLatinFace},
    {"ChineseSimply", kLatinFace},
    {"ChineseTraditional", kLatinFace},
    {"Polski", kLatinFace},
    {"Ukrainian", kLatinFace},
    {"Japanese", kLatinFace},
    {"Spain", kLatinFace},
    {"French", kLatinFace},
    {"Deutschland", kLatinFace},
    {"Portugues", kLatinFace},
    {"Korean", kLatinFace},
    {"Turkish", kLatinFace},
    {"Dutch", kLatinFace},
    {"Danish", kLatinFace},
    {"Swedish", kLatinFace},
    {"Italiano", kLatinFace},
    {"Hindi", "NotoSansDevanagari-Regular.ttf"},
}};

} // namespace

KVOFontMgr::KVOFontMgr() : defaultFont(kLatinFace), fallbackFont("DejaVuSans.ttf") {
    for (const LanguageFace& entry : kLanguageFaces) {
        languageNames.emplace_back(entry.language);
        fontForNames.emplace_back(entry.face);
    }
}

void KVOFontMgr::describe(platform::Describe<KVOFontMgr>& d) {
    d.field("languageNames", &KVOFontMgr::languageNames)
        .field("fontForNames", &KVOFontMgr::fontForNames)
        .field("defaultFont", &KVOFontMgr::defaultFont)
        .field("fallbackFont", &KVOFontMgr::fallbackFont);
}

KVOFontMgr* KVOFontMgr::mgr() { return liveManager; }

void KVOFontMgr::setLanguageSetting(LanguageSetting setting) { languageSetting() = std::move(setting); }

void KVOFontMgr::onCreated() {
    if (liveManager && liveManager != this) {
        object().destroy();
        return;
    }
    liveManager = this;
    gameFontList.clear();
    // Position by position; names without a face of their own use the default face.
    for (std::size_t i = 0; i < languageNames.size() && i < fontForNames.size(); ++i)
        gameFontList[languageNames[i]] = fontForNames[i];
    listOfLabels.clear();
    object().keepAcrossScenes();
}

void KVOFontMgr::onDestroyed() {
    if (liveManager == this) liveManager = nullptr;
}

void KVOFontMgr::addLabel(platform::Component& label) { listOfLabels.emplace_back(label); }

void KVOFontMgr::clearFonts() { listOfLabels = {}; }

std::string KVOFontMgr::getDefId() const {
    if (languageSetting()) {
        std::string* language = languageSetting()();
        if (!language) return "English";
        if (language->empty()) *language = "English";
        return *language;
    }
    // The game's configuration, reached through the hooks the app installs.
    const KVOWidgetHooks* game = KVOWidgetHooks::current();
    const std::string language = game ? game->language() : std::string();
    return language.empty() ? "English" : language;
}

const std::string& KVOFontMgr::getDefaultFont() const {
    const auto face = gameFontList.find(fontID);
    return face != gameFontList.end() ? face->second : defaultFont;
}

void KVOFontMgr::notifyRefreshFont() {
    const std::string language = getDefId();
    if (language == fontID) return;
    forceNotifyRefreshFont();
    fontID = language;
}

void KVOFontMgr::forceNotifyRefreshFont() {
    fontID = getDefId();
    // A refresh may register or drop labels: walk a snapshot.
    const auto labels = listOfLabels;
    for (const auto& label : labels) {
        try {
            platform::Component* component = label.get();
            if (!component) continue;
            auto* localized = component->object().get<KVOLocalizedLabel>();
            if (!localized) continue;
            localized->setNeedRefresh();
            localized->refreshText();
        } catch (...) {
            // One broken label must not keep the others in the old language.
        }
    }
}
