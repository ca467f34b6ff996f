#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// One parsed content file that can tell the line of any of its elements and attributes, for error texts.
class XmlSource {
public:
    /// Reads and parses `file`; `shownName` is how errors name it. Throws ContentError.
    XmlSource(const std::filesystem::path& file, std::string shownName);
    /// Parses `text` as if read from a file of that name.
    XmlSource(std::string text, std::string shownName);
    XmlSource(const XmlSource&) = delete;
    XmlSource& operator=(const XmlSource&) = delete;

    const std::string& name() const { return name_; }
    pugi::xml_node root() const { return document_.document_element(); }

    int lineOf(pugi::xml_node node) const;
    int lineOf(pugi::xml_attribute attribute, pugi::xml_node owner) const;
    /// "file.xml:12".
    std::string where(int line) const { return name_ + ":" + std::to_string(line); }
    std::string where(pugi::xml_node node) const { return where(lineOf(node)); }
    std::string where(pugi::xml_attribute attribute, pugi::xml_node owner) const {
        return where(lineOf(attribute, owner));
    }
    [[noreturn]] void fail(pugi::xml_node node, const std::string& message) const;

private:
    void parse();
    int lineAt(const char* text) const;

    std::string name_;
    std::string buffer_; // parsed in place: names and values point into it
    std::vector<std::size_t> lineStarts_;
    pugi::xml_document document_;
};

} // namespace platform
