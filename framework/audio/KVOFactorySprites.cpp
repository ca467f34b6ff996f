/*
 * Serves sprites and textures from tables by position, with one shared bounds test in front of
 * each lookup. Creation registers the first factory and destruction clears that registration, so a
 * later scene can bring its own.
 */
#include "framework/audio/KVOFactorySprites.h"

#include "framework/logging/KVOLogController.h"

MULVER_REGISTER_COMPONENT(KVOFactorySprites)

platform::Ref<KVOFactorySprites> KVOFactorySprites::instance;

namespace {

template <class T>
bool inTable(std::span<const T> table, int pos, const char* kind) {
    // Valid positions run from 0 to size - 1: a table of 3 accepts 2 and refuses 3 and -1, and an
    // empty table refuses every position.
    if (pos >= 0 && std::size_t(pos) < table.size()) return true;
    KVOLogController::logw("There is no sprite in table " + std::string(kind) + "[" + std::to_string(table.size()) +
                           "] at pos " + std::to_string(pos));
    return false;
}

} // namespace

void KVOFactorySprites::describe(platform::Describe<KVOFactorySprites>& d) {
    d.field("spriteTable", &KVOFactorySprites::spriteTable).field("isDestroyable", &KVOFactorySprites::isDestroyable);
}

platform::Sprite KVOFactorySprites::getSprite(int spritePos) const { return checkAndReturn(spriteTable, spritePos); }

platform::Sprite KVOFactorySprites::checkAndReturn(std::span<const platform::SpriteName> table, int pos) {
    return inTable(table, pos, "Sprite") ? table[std::size_t(pos)].sprite() : platform::Sprite();
}

platform::Texture KVOFactorySprites::checkAndReturn(std::span<const platform::Texture> table, int pos) {
    return inTable(table, pos, "Texture") ? table[std::size_t(pos)] : platform::Texture();
}

void KVOFactorySprites::onCreated() {
    if (instance && instance.get() != this) {
        object().destroy();
        return;
    }
    instance = this;
    if (!isDestroyable) object().keepAcrossScenes();
    onAwake();
}

void KVOFactorySprites::onDestroyed() {
    // A duplicate passes through here too, and must leave the registered factory in place.
    if (instance.get() == this) instance.reset();
}
