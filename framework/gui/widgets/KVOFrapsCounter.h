#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/ui/Label.h"

#include <string_view>

/// Shows the frame rate, measured over each half second of real time.
class KVOFrapsCounter : public KVOBehaviour {
    MULVER_COMPONENT(KVOFrapsCounter, KVOBehaviour)
public:
    static constexpr float fpsMeasurePeriod = 0.5f;
    static constexpr std::string_view display = "{} FPS";

    int m_FpsAccumulator = 0;
    /// The end of the present period, in real seconds since start-up.
    double m_FpsNextPeriod = 0;
    int m_CurrentFps = 0;
    platform::Ref<platform::Label> m_GuiText;

    void onStarted() override;
    void onFrame() override;
};
