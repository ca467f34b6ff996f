#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/logging/KVOLogController.h"
#include "platform/scene/Clone.h"

#include <array>
#include <exception>

/// Two copies of a background tile stacked vertically; as the tracked transform leaves them upwards or
/// downwards both move one tile along, so two tiles cover any height. `T` is a component the copies carry.
template <class T>
class KVOMovableBackground : public KVOBehaviour {
    MULVER_COMPONENT(KVOMovableBackground, KVOBehaviour)
public:
    static void describe(platform::Describe<KVOMovableBackground>& d) {
        d.field("objectSize", &KVOMovableBackground::objectSize)
            .field("backgroundObject", &KVOMovableBackground::backgroundObject)
            .field("movableObjectPos", &KVOMovableBackground::movableObjectPos)
            .field("maxTop", &KVOMovableBackground::maxTop);
    }

    platform::Vec2 objectSize;
    /// The tile to copy.
    platform::Ref<platform::SceneObject> backgroundObject;
    platform::Ref<platform::SceneObject> movableObjectPos;
    /// Kept for content; the base does not read it.
    float maxTop = 0;
    /// The copies' components: the upper one first.
    std::array<platform::Ref<T>, 2> waterObjects;
    /// Kept for subclasses; the base does not read it.
    platform::Ref<T> startSee;

    /// The copies exist: the subclass fills them.
    virtual void reloadBackgrounds() = 0;

    void onCreated() override {
        waterObjects = {};
        if (!backgroundObject) return;
        for (int i = 0; i < 2; ++i) {
            platform::SceneObject* copy = copyBackground(*backgroundObject);
            if (!copy) continue;
            copy->setLocalScale(backgroundObject->localScale());
            copy->setPosition(i == 0 ? platform::Vec2{0, objectSize.y} : platform::Vec2{0, 0});
            copy->setLocalScale(objectSize);
            copy->setParent(&object(), true);
            copy->setActive(true);
            waterObjects[std::size_t(i)] = copy->get<T>();
            (i == 0 ? leftTop : leftBottom) = copy;
        }
        reloadBackgrounds();
    }

    void onLateFrame() override {
        if (!leftTop || !leftBottom) return;
        lbVec = leftBottom->position();
        ltVec = leftTop->position();
        if (movableObjectPos) {
            const float y = movableObjectPos->position().y;
            if (y > ltVec.y) {
                lbVec.y = ltVec.y;
                ltVec.y = lbVec.y + objectSize.y;
            } else if (y < lbVec.y) {
                ltVec.y = lbVec.y;
                lbVec.y = ltVec.y - objectSize.y;
            }
        }
        leftTop->setPosition(ltVec);
        leftBottom->setPosition(lbVec);
    }

    platform::SceneObject* upperCopy() const { return leftTop.get(); }
    platform::SceneObject* lowerCopy() const { return leftBottom.get(); }

protected:
    /// An inactive copy of the template, with the fields of its components; the creation activates it.
    virtual platform::SceneObject* copyBackground(platform::SceneObject& templateObject) {
        try {
            return &platform::detail::copyTree(templateObject, nullptr, nullptr, templateObject.name() + "(Clone)");
        } catch (...) {
            KVOLogController::logexc(std::current_exception(), "KVOMovableBackground copy of " + templateObject.name());
            return nullptr;
        }
    }

private:
    platform::Ref<platform::SceneObject> leftTop;
    platform::Ref<platform::SceneObject> leftBottom;
    platform::Vec2 ltVec;
    platform::Vec2 lbVec;
};

template <class T>
const platform::ClassInfo& KVOMovableBackground<T>::staticClassInfo() {
    return platform::buildClassInfo<KVOMovableBackground<T>>("KVOMovableBackground", &KVOBehaviour::staticClassInfo());
}
