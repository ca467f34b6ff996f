/*
 * Collects the `style` elements of a content file and resolves style names over them and the
 * imported sheets. `read` throws at the first problem it meets, so a stored style has a name
 * unique in this sheet, a known class and known fields. Base names are kept as text and resolved
 * only in `chain`, so a style may name a base that is defined further down.
 */
#include "platform/scene/StyleSheet.h"

#include "platform/scene/ClassInfo.h"

#include <algorithm>

namespace platform {

void StyleSheet::read(const XmlSource& source, pugi::xml_node element) {
    for (auto node : element.children("style")) {
        Style style;
        style.where = source.where(node);
        // `chain` looks up the base through this pointer, so the sheet must stay at its address
        // while its styles are in use.
        style.sheet = this;
        for (auto attribute : node.attributes()) {
            const std::string_view key = attribute.name();
            if (key == "name") {
                style.name = attribute.value();
            } else if (key == "class") {
                style.componentClass = ClassRegistry::shared().find(attribute.value());
                if (!style.componentClass)
                    throw ContentError(source.where(attribute, node) + ": unknown class \"" + attribute.value() + "\"");
            } else if (key == "base") {
                style.base = attribute.value();
            } else {
                style.values.push_back({std::string(key), attribute.value(), source.where(attribute, node)});
            }
        }
        if (style.name.empty()) source.fail(node, "a style needs a name");
        if (!style.componentClass) source.fail(node, "style \"" + style.name + "\" needs a class");
        if (node.first_child()) source.fail(node, "a style takes no child elements");
        if (std::any_of(styles_.begin(), styles_.end(), [&](const Style& s) { return s.name == style.name; }))
            source.fail(node, "style \"" + style.name + "\" is defined twice");
        // Runs after the attribute loop because `class` may stand after the fields that are
        // checked against it. `enabled` passes without being looked up in the class.
        for (const auto& value : style.values)
            if (value.field != "enabled" && !style.componentClass->findField(value.field))
                throw ContentError(value.where + ": unknown field \"" + value.field + "\" of class " +
                                   style.componentClass->name);
        styles_.push_back(std::move(style));
    }
}

const Style* StyleSheet::find(std::string_view name) const {
    for (const auto& style : styles_)
        if (style.name == name) return &style;
    for (const StyleSheet* sheet : imports_)
        if (const Style* found = sheet->find(name)) return found;
    return nullptr;
}

std::vector<const Style*> StyleSheet::chain(const Style& style) {
    std::vector<const Style*> chain{&style};
    while (!chain.back()->base.empty()) {
        const Style& last = *chain.back();
        const Style* base = last.sheet->find(last.base);
        if (!base) throw ContentError(last.where + ": unknown style \"" + last.base + "\"");
        // Compares addresses, not names. For A based on B based on A, the second pass finds A
        // again and the error names B.
        if (std::find(chain.begin(), chain.end(), base) != chain.end())
            throw ContentError(last.where + ": style \"" + last.name + "\" is its own base");
        if (!last.componentClass->isA(*base->componentClass))
            throw ContentError(last.where + ": base style \"" + base->name + "\" is for class " +
                               base->componentClass->name);
        chain.push_back(base);
    }
    // A based on B based on C was gathered as A, B, C; callers get C, B, A.
    std::reverse(chain.begin(), chain.end());
    return chain;
}

} // namespace platform
