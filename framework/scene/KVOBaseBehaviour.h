#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/scene/SceneObject.h"

/// A singleton component of class T kept across scene loads. A later one destroys its own object at creation
/// and runs none of its hooks. T derives from KVOBaseBehaviour<T>.
template <class T>
class KVOBaseBehaviour : public KVOBehaviour {
public:
    /// Null before the first one is created and after it is destroyed.
    static T* Instance() { return instance_.get(); }

    virtual void onAwake() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void attachBase() = 0;

    void onCreated() override {
        if (T* existing = instance_.get(); existing && existing != this) {
            object().destroy();
            return;
        }
        instance_ = static_cast<T*>(this);
        attachBase();
        onAwake();
        object().keepAcrossScenes();
    }
    void onStarted() override {
        if (instance_.get() == this) onStart();
    }

private:
    static inline platform::Ref<T> instance_;
};
