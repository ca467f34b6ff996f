/*
 * Turns named XmlValues into an XML document and back using pugixml. It knows nothing of record
 * types: XmlRecord converts its fields to XmlValue before writing and parses them after reading.
 * Both reading errors are returned before anything is added to `found`.
 */
#include "platform/storage/XmlRecord.h"

#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace platform {

std::string writeXmlDocument(std::string_view rootName, const std::vector<std::pair<std::string, XmlValue>>& values) {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    // Copied to a string because a string_view need not end in the null that pugixml expects.
    auto root = document.append_child(std::string(rootName).c_str());
    for (const auto& [name, value] : values) {
        if (value.kind == XmlValue::Kind::Absent) continue;
        auto element = root.append_child(name.c_str());
        if (value.kind == XmlValue::Kind::Text) {
            element.text().set(value.text.c_str());
        } else {
            // An empty list still leaves its element, unlike Absent. It reads back as an empty
            // Text, which XmlField takes as an empty vector.
            for (const std::string& item : value.items)
                element.append_child(value.itemName.c_str()).text().set(item.c_str());
        }
    }
    std::ostringstream out;
    document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

std::optional<std::string> readXmlDocument(std::string_view text, std::string_view rootName,
                                           const std::function<bool(const std::string&)>& wanted,
                                           std::vector<std::pair<std::string, XmlValue>>& found) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) return std::string("malformed XML: ") + parsed.description();
    const auto root = document.document_element();
    if (rootName != root.name())
        return "the root element is <" + std::string(root.name()) + ">, not <" + std::string(rootName) + ">";
    std::set<std::string> seen;
    for (auto element : root.children()) {
        // Loose text between the elements is a child node too.
        if (element.type() != pugi::node_element) continue;
        const std::string name = element.name();
        // `wanted` runs first, so only wanted names enter `seen`. For
        // <volume>1</volume><volume>2</volume> the 1 is kept.
        if (!wanted(name) || !seen.insert(name).second) continue;
        XmlValue value;
        // A single child element is enough to make a list; text beside the items is dropped.
        if (element.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; })) {
            value.kind = XmlValue::Kind::List;
            for (auto item : element.children()) {
                if (item.type() != pugi::node_element) continue;
                // Item names are not checked against each other; the last one stays.
                value.itemName = item.name();
                value.items.emplace_back(item.text().get());
            }
        } else {
            // An element without children is a text, or an empty list: the reader of the field decides.
            value.kind = XmlValue::Kind::Text;
            value.text = element.text().get();
        }
        found.emplace_back(name, std::move(value));
    }
    return std::nullopt;
}

} // namespace platform
