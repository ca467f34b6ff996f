/*
 * Binds the dialog's OK click to a lambda that owns the link, so the caller's text may go away.
 */
#include "services/remote_config/UpdateDialogLink.h"

#include "platform/services/ServiceLinks.h"

void UpdateDialogLink::bindOkButton(platform::Button& ok, std::string storeLink) {
    ok.onClick.set([link = std::move(storeLink)] { openStoreLink(link); });
}

bool UpdateDialogLink::openStoreLink(const std::string& storeLink) {
    return platform::ServiceLinks::openWebLink(storeLink);
}
