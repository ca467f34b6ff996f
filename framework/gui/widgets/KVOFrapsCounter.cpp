/*
 * Counts frames and, once a period of real time is over, turns the count into a rate and starts
 * again.
 */
#include "framework/gui/widgets/KVOFrapsCounter.h"

#include "platform/core/Numbers.h"
#include "platform/scene/Engine.h"

#include <fmt/format.h>

MULVER_REGISTER_COMPONENT(KVOFrapsCounter)

void KVOFrapsCounter::onStarted() {
    m_FpsNextPeriod = platform::frameTime().realtimeSinceStartup + fpsMeasurePeriod;
    m_GuiText = object().get<platform::Label>();
}

void KVOFrapsCounter::onFrame() {
    ++m_FpsAccumulator;
    if (platform::frameTime().realtimeSinceStartup <= m_FpsNextPeriod) return;
    // With a period of 0.5, 33 frames give 66.
    m_CurrentFps = platform::truncToInt(float(m_FpsAccumulator) / fpsMeasurePeriod);
    m_FpsAccumulator = 0;
    // Advancing from the planned end, not from the present time, keeps a late frame from shifting
    // later periods.
    m_FpsNextPeriod += fpsMeasurePeriod;
    if (auto* label = m_GuiText.get()) label->setText(fmt::format(fmt::runtime(display), m_CurrentFps));
}
