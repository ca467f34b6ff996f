#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <string>

/// A singleton component kept across scene loads, with one creation hook. A later one destroys its own object
/// at creation without running the hook.
class KVOAbstractSceneSingleton : public KVOBehaviour {
    MULVER_COMPONENT(KVOAbstractSceneSingleton, KVOBehaviour)
public:
    std::string singletonName = "KVOAbstractSceneSingleton";

    /// Null before the first one is created and after it is destroyed.
    static KVOAbstractSceneSingleton* instance() { return instance_.get(); }

    virtual void onAwake() = 0;

    void onCreated() override;

private:
    static inline platform::Ref<KVOAbstractSceneSingleton> instance_;
};
