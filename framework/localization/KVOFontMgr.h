#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// Keeps a font face per language and the labels on screen, and has every localized label put its text in
/// again when the language changes. One manager lives for the whole process; a later one destroys itself.
/// Faces are font file names, found below the system's font folders.
class KVOFontMgr : public KVOBehaviour {
    MULVER_COMPONENT(KVOFontMgr, KVOBehaviour)
public:
    KVOFontMgr();

    /// Labels registered since the last scene load.
    std::vector<platform::Ref<platform::Component>> listOfLabels;
    /// The language whose faces the labels were last refreshed for.
    std::string fontID = "English";
    std::map<std::string, std::string> gameFontList;
    std::vector<std::string> languageNames;
    /// The face for the language at the same position of `languageNames`.
    std::vector<std::string> fontForNames;
    /// The face of a language without an entry.
    std::string defaultFont;
    /// The face for characters the language's face lacks.
    std::string fallbackFont;

    static void describe(platform::Describe<KVOFontMgr>& d);

    static KVOFontMgr* mgr();

    /// The label component; its object's localized-label component is refreshed with it.
    void addLabel(platform::Component& label);
    void clearFonts();
    /// The configured language, "English" without a configuration (an unset one becomes "English").
    std::string getDefId() const;
    /// The face for `fontID`, else the default face.
    const std::string& getDefaultFont() const;
    void notifyRefreshFont();
    void forceNotifyRefreshFont();

    /// The configuration's language setting; null when there is no configuration. Without one installed the
    /// game's language comes through the widget hooks.
    using LanguageSetting = std::function<std::string*()>;
    static void setLanguageSetting(LanguageSetting setting);

    void onCreated() override;
    void onDestroyed() override;
};

class TulvoFontMgr : public KVOFontMgr {
    MULVER_COMPONENT(TulvoFontMgr, KVOFontMgr)
};
