/*
 * Decides once, at creation, whether its object is switched off. The Android mark is enough alone,
 * while the release mark also needs `KVOConst::isRelease`; nothing here switches the object on
 * again.
 */
#include "framework/gui/widgets/KVOHideButtonScript.h"

#include "framework/logging/KVOConst.h"

MULVER_REGISTER_COMPONENT(KVOHideButtonScript)
MULVER_REGISTER_COMPONENT(TulvoHideButtonScript)

void KVOHideButtonScript::describe(platform::Describe<KVOHideButtonScript>& d) {
    d.field("hideInRelease", &KVOHideButtonScript::hideInRelease)
        .field("hideInIOS", &KVOHideButtonScript::hideInIOS)
        .field("hideInAndroid", &KVOHideButtonScript::hideInAndroid)
        .field("hideInEditor", &KVOHideButtonScript::hideInEditor);
}

void KVOHideButtonScript::onCreated() {
    if ((hideInRelease && KVOConst::isRelease) || hideInAndroid) object().setActive(false);
}
