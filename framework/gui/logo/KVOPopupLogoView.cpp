#include "framework/gui/logo/KVOPopupLogoView.h"

#include "framework/facade/KVO.h"
#include "framework/gui/widgets/KVOWidgetHooks.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/threads/KVOThread.h"
#include "framework/utils/KVOUtils.h"
#include "platform/device/Locale.h"
#include "platform/ui/TweenAlpha.h"

#include <utility>

MULVER_REGISTER_COMPONENT(KVOPopupLogoView)
MULVER_REGISTER_COMPONENT(TulvoLogoView)

namespace {

std::function<std::string()>& countrySource() {
    static std::function<std::string()> source;
    return source;
}

/// The language in force: the configuration's, else the text table's.
std::string languageInForce() {
    if (auto* game = KVOWidgetHooks::current()) return game->language();
    return KVOLocalization::language().value_or("");
}

} // namespace

void KVOPopupLogoView::describe(platform::Describe<KVOPopupLogoView>& d) {
    d.field("mLangPanel", &KVOPopupLogoView::mLangPanel).field("tvState", &KVOPopupLogoView::tvState);
}

void KVOPopupLogoView::setCountrySource(std::function<std::string()> source) { countrySource() = std::move(source); }

std::string KVOPopupLogoView::country() {
    if (auto& source = countrySource()) return source();
    // The facade derives the code on first use and keeps it.
    if (KVO* facade = KVO::instance()) return facade->getCountry();
    return KVOUtils::ToCountryCode(platform::Locale::fromEnvironment().systemLanguage());
}

bool KVOPopupLogoView::isCountrySet(const std::string& country) {
    return !country.empty() && country.find("N/A") == std::string::npos && country.find("unknown") == std::string::npos;
}

void KVOPopupLogoView::onCreated() {
    // Texts written before the popup existed are not its to show.
    while (KVOConst::KVOStatus.takeWritten()) {}
    updateStatus();
    if (auto* panel = mLangPanel.get()) panel->onHide();
}

void KVOPopupLogoView::updateStatus() {
    // One text a frame, in the order written: the start-up chain writes several within one frame.
    auto* label = tvState.get();
    if (!label) return;
    auto next = KVOConst::KVOStatus.takeWritten();
    label->setText(next ? *std::move(next) : KVOConst::KVOStatus.get());
}

void KVOPopupLogoView::onShowWithDelegate(bool isFirstOpen, DelegateOnDialogClicked onChoosedLanguage) {
    onChoosedDel = std::move(onChoosedLanguage);
    if (isFirstOpen) {
        const std::string code = country();
        KVOLogController::logi("Country: " + code);
        if (isCountrySet(code) && KVOUtils::isLanguageSet(code)) {
            KVOLogController::logi("Auto language choose for " + code + " > " + languageInForce());
            resumeLater(50);
            return;
        }
        if (KVOLocalization::languages().size() >= 2) {
            KVOThread::onPostStart(KVO::instance(), 200, [self = platform::Ref(this)] {
                if (self) self->showLanguagePanel();
            });
            return;
        }
    }
    resumeLater(50);
}

void KVOPopupLogoView::resumeLater(int milliseconds) {
    // The callback goes with the delay, so that the start goes on even if the popup is gone by then.
    KVOThread::onPostStart(KVO::instance(), milliseconds, [owed = std::exchange(onChoosedDel, {})] {
        if (owed) owed(0, KVODialogButtonType::DialogOK);
    });
}

void KVOPopupLogoView::resume() {
    if (auto owed = std::exchange(onChoosedDel, {})) owed(0, KVODialogButtonType::DialogOK);
}

void KVOPopupLogoView::showLanguagePanel() {
    auto* panel = mLangPanel.get();
    if (!panel) {
        // Content without a panel must not leave the start waiting for a choice nobody can make.
        KVOLogController::logw("No language panel: the start goes on in " + languageInForce());
        resume();
        return;
    }
    panel->langDelegate = this;
    panel->onShow();
    // A panel closed without a choice goes on in the language in force.
    panel->delegateDialog = [self = platform::Ref(this)](int, KVODialogButtonType) {
        if (self) self->resume();
    };
}

void KVOPopupLogoView::onChoosedLanguage(const std::string&) {
    resume();
    if (auto* panel = mLangPanel.get()) panel->onHide();
}

void KVOPopupLogoView::onDismissLogo() {
    auto& fade = platform::TweenAlpha::begin(object(), 1, 0);
    fade.curve = platform::TweenCurve::EaseOut;
    fade.ignoreTimeScale = true;
    KVOThread::onPostStart(KVO::instance(), 500, [popup = platform::Ref(&object())] {
        if (!popup) return;
        popup->setActive(false);
        popup->destroy();
    });
}
