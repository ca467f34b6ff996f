#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Engine;
class UIInput;
} // namespace platform

namespace app {

/// What the driver asks of the screens: widgets by their object's name.
class WidgetProbe {
public:
    virtual ~WidgetProbe() = default;
    virtual bool isVisible(std::string_view name) = 0;
    /// The text a label shows; none when there is no such visible label.
    virtual std::optional<std::string> text(std::string_view name) = 0;
    /// Clicks the visible widget of that name; false when there is none.
    virtual bool click(std::string_view name) = 0;
};

/// Answers from the scene and the UI: an object is visible while active in the hierarchy; a label's text is
/// what it shows; a click is a press and release at the widget's centre, as a hand would give it.
class SceneWidgetProbe : public WidgetProbe {
public:
    SceneWidgetProbe(platform::Engine& engine, platform::UIInput& input) : engine_(engine), input_(input) {}
    bool isVisible(std::string_view name) override;
    std::optional<std::string> text(std::string_view name) override;
    bool click(std::string_view name) override;

private:
    platform::Engine& engine_;
    platform::UIInput& input_;
};

} // namespace app
