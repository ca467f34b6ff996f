/*
 * Each method updates the fields first, then passes the whole record to the store.
 */
#include "game/state/saves/OtherSettings.h"

void OtherSettings::showDialogAndSave(std::int64_t now, Store& store) {
    lastOpen = now;
    store.save(*this);
}

void OtherSettings::onClickedOK(std::int64_t now, Store& store) {
    lastOpen = now;
    wasClickedOk = true;
    store.save(*this);
}
