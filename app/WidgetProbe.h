#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Engine;
}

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

/// Answers from the scene alone: an object is visible while active in the hierarchy. It knows no
/// labels and clicks nothing.
class SceneWidgetProbe : public WidgetProbe {
public:
    explicit SceneWidgetProbe(platform::Engine& engine) : engine_(engine) {}
    bool isVisible(std::string_view name) override;
    std::optional<std::string> text(std::string_view) override { return std::nullopt; }
    bool click(std::string_view) override { return false; }

private:
    platform::Engine& engine_;
};

} // namespace app
