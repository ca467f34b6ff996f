#pragma once

#include "platform/scene/XmlSource.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ClassInfo;
class StyleSheet;

/// A named set of attribute values for one component class, applied before an element's own attributes.
struct Style {
    struct Value {
        std::string field;
        std::string text;
        std::string where;
    };
    std::string name;
    const ClassInfo* componentClass = nullptr;
    /// A style whose values come first; looked up from the sheet that defines this one.
    std::string base;
    std::vector<Value> values;
    std::string where;
    const StyleSheet* sheet = nullptr;
};

/// The styles of one file and of the sheets it imports.
class StyleSheet {
public:
    /// Reads the `style` children of `element`, checking their classes and fields. Throws ContentError.
    void read(const XmlSource& source, pugi::xml_node element);
    void import(const StyleSheet& sheet) { imports_.push_back(&sheet); }
    /// This sheet's own style of that name, else the first found in its imports, in order.
    const Style* find(std::string_view name) const;
    /// The style and its bases, the deepest base first. Throws ContentError on a missing base or a loop.
    static std::vector<const Style*> chain(const Style& style);

private:
    std::deque<Style> styles_; // stable addresses
    std::vector<const StyleSheet*> imports_;
};

} // namespace platform
