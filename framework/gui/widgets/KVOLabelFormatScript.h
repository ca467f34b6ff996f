#pragma once

#include "framework/gui/widgets/KVOFont.h"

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
