#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/scene/ContentLoader.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRoot.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace gui_test {

/// Hook calls of the probe panels, in order: "awake A", "update A", "late A", "counters A", "enable A".
extern std::vector<std::string> events;

/// A panel that records its hooks.
class ProbePanel : public TulvoPanel {
    MULVER_COMPONENT(ProbePanel, TulvoPanel)
public:
    void onAwake(KVOData*) override { events.push_back("awake " + object().name()); }
    void onShowUpdate() override { events.push_back("update " + object().name()); }
    void onShowLateUpdate() override { events.push_back("late " + object().name()); }
    void updateCounters() override { events.push_back("counters " + object().name()); }
    void onEnable() override { events.push_back("enable " + object().name()); }
};

class OtherPanel : public TulvoPanel {
    MULVER_COMPONENT(OtherPanel, TulvoPanel)
};

/// The facade, a UI root on a 1024 x 768 window, the pointer router, and the game's content folder.
struct GuiFixture : FrameworkFixture {
    platform::UIInput input;
    platform::UIRoot* root = nullptr;
    std::unique_ptr<platform::ContentLoader> content;
    std::unique_ptr<platform::SpriteLibrary> sprites;
    /// The facade's own list of templates, which the fixture empties.
    std::vector<std::string> gameTemplatePaths;

    GuiFixture();
    ~GuiFixture() override;

    /// An inactive template object under the facade, with a panel of class P, listed for lookups by name.
    template <class P = ProbePanel>
    platform::SceneObject& addTemplate(const std::string& name) {
        auto& t = platform::SceneObject::create(name, &facade->object());
        t.setActive(false);
        t.add<P>();
        facade->panelUITemplates.emplace_back(&t);
        return t;
    }
    /// Registers scene 1, whose content is a UI root, and loads it through the facade.
    void loadNextScene();
};

} // namespace gui_test
