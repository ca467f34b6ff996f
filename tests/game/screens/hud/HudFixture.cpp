/*
 * Presses a button as a player could: it must exist, be on screen and be enabled before its click
 * handlers run.
 */
#include "tests/game/screens/hud/HudFixture.h"

#include "platform/ui/Button.h"

namespace hud_test {

void HudFixture::clickOn(platform::SceneObject& root, const std::string& path) {
    auto* target = path.empty() ? &root : root.findChild(path);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_NE(target, nullptr) << path;
    ASSERT_TRUE(target->activeInHierarchy()) << path << " is not on screen";
    auto* button = target->get<platform::Button>();
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->isEnabled()) << path << " is disabled";
    button->onClick.invoke();
}

} // namespace hud_test
