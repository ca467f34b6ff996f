#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/localization/KVOLocalizedLabel.h"
#include "platform/ui/Label.h"

#include <string>

/// Puts the text of a localization key into the label on its object, and again after every language change,
/// once the font manager has it registered. Without a font manager the label keeps the template's text.
class KVOFont : public KVOBehaviour, public KVOLocalizedLabel {
    MULVER_COMPONENT(KVOFont, KVOBehaviour)
public:
    /// Empty leaves the label's text alone.
    std::string localizeKey;
    platform::Ref<platform::Label> labelText;
    /// The text is in for the present language.
    bool wasInitialized = false;

    static void describe(platform::Describe<KVOFont>& d);

    void setNeedRefresh() override { wasInitialized = false; }
    void refreshText() override;

    void onCreated() override;
    void onStarted() override { refreshText(); }
};

class TulvoFont : public KVOFont {
    MULVER_COMPONENT(TulvoFont, KVOFont)
};

/// A localized label that a subclass formats after each text change.
class KVOLabelFormatScript : public KVOFont {
    MULVER_COMPONENT(KVOLabelFormatScript, KVOFont)
public:
    platform::Ref<platform::Label> tvLabel;
    bool wasFormatted = false;

    void refreshText() override;
    virtual void formatLabelAs(platform::Label& label) = 0;

    void onCreated() override;
    void onStarted() override { refreshText(); }

private:
    void formatLabel();
};
