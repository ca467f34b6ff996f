/*
 * Makes the two values that the renderer sorts drawables by settable as fields.
 */
#include "platform/graphics/Drawable.h"

namespace platform {

MULVER_REGISTER_COMPONENT(Drawable)

void Drawable::describe(Describe<Drawable>& d) {
    d.field("sortingLayer", &Drawable::sortingLayer).field("orderInLayer", &Drawable::orderInLayer);
}

} // namespace platform
