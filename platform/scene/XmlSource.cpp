/*
 * Parses an XML text inside its own buffer and turns pointers to names in it back into line
 * numbers for error texts. A name's distance from the start of the buffer is its offset in the
 * file, and a table of line starts turns that offset into a line.
 */
#include "platform/scene/XmlSource.h"

#include "platform/scene/ClassInfo.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace platform {

XmlSource::XmlSource(const std::filesystem::path& file, std::string shownName) : name_(std::move(shownName)) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(name_ + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    buffer_ = std::move(text).str();
    parse();
}

XmlSource::XmlSource(std::string text, std::string shownName) : name_(std::move(shownName)), buffer_(std::move(text)) {
    parse();
}

void XmlSource::parse() {
    // Filled before parsing, which rewrites the buffer and may drop or replace line breaks.
    lineStarts_.push_back(0);
    for (std::size_t i = 0; i < buffer_.size(); ++i)
        if (buffer_[i] == '\n') lineStarts_.push_back(i + 1);
    // In-place parsing keeps every name at its offset in the file, which gives the lines.
    const auto result =
        document_.load_buffer_inplace(buffer_.data(), buffer_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const auto offset = std::size_t(std::max<std::ptrdiff_t>(result.offset, 0));
        const auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) - lineStarts_.begin();
        throw ContentError(where(int(line)) + ": not well-formed XML: " + result.description());
    }
    if (!root()) throw ContentError(where(1) + ": no root element");
}

int XmlSource::lineAt(const char* text) const {
    const char* begin = buffer_.data();
    // Nodes without a name, such as text, give an empty string that lies outside the buffer; 0
    // tells `lineOf` to try the parent or the owner.
    if (!text || text < begin || text >= begin + buffer_.size()) return 0;
    const auto offset = std::size_t(text - begin);
    return int(std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) - lineStarts_.begin());
}

int XmlSource::lineOf(pugi::xml_node node) const {
    for (; node; node = node.parent())
        if (const int line = lineAt(node.name()); line > 0) return line;
    return 1;
}

int XmlSource::lineOf(pugi::xml_attribute attribute, pugi::xml_node owner) const {
    if (const int line = lineAt(attribute.name()); line > 0) return line;
    return lineOf(owner);
}

void XmlSource::fail(pugi::xml_node node, const std::string& message) const {
    throw ContentError(where(node) + ": " + message);
}

} // namespace platform
