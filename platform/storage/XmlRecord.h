#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

/// One field's XML form: absent (no element), a text, or a list of item elements.
struct XmlValue {
    enum class Kind { Absent, Text, List };
    Kind kind = Kind::Absent;
    std::string text;
    std::string itemName;
    std::vector<std::string> items;
};

/// The text without the XML white space around it, as numbers and booleans are read.
constexpr std::string_view trimXmlSpace(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

/// How one field type is written as XML text, in the XML Schema forms ("true", "1.5", "-INF") and never by locale.
/// Item names of arrays follow the XML Schema type names, as the platform's XML serializer wrote them.
template <class T>
struct XmlText;

template <>
struct XmlText<bool> {
    static constexpr std::string_view itemName = "boolean";
    static std::string format(bool value) { return value ? "true" : "false"; }
    static bool parse(std::string_view text, bool& value) {
        text = trimXmlSpace(text);
        if (text == "true" || text == "1") return value = true, true;
        if (text == "false" || text == "0") return value = false, true;
        return false;
    }
};

template <class T>
requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)struct XmlText<T> {
    static constexpr std::string_view itemName = [] {
        if constexpr (std::is_same_v<T, float>)
            return "float";
        else if constexpr (std::is_same_v<T, double>)
            return "double";
        else if constexpr (std::is_signed_v<T>) {
            if constexpr (sizeof(T) == 1)
                return "byte";
            else if constexpr (sizeof(T) == 2)
                return "short";
            else if constexpr (sizeof(T) == 4)
                return "int";
            else
                return "long";
        } else {
            if constexpr (sizeof(T) == 1)
                return "unsignedByte";
            else if constexpr (sizeof(T) == 2)
                return "unsignedShort";
            else if constexpr (sizeof(T) == 4)
                return "unsignedInt";
            else
                return "unsignedLong";
        }
    }();

    static std::string format(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            if (value != value) return "NaN";
            if (value == std::numeric_limits<T>::infinity()) return "INF";
            if (value == -std::numeric_limits<T>::infinity()) return "-INF";
        }
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        return std::string(buffer, end);
    }

    static bool parse(std::string_view text, T& value) {
        text = trimXmlSpace(text);
        if constexpr (std::is_floating_point_v<T>) {
            if (text == "NaN") return value = std::numeric_limits<T>::quiet_NaN(), true;
            if (text == "INF") return value = std::numeric_limits<T>::infinity(), true;
            if (text == "-INF") return value = -std::numeric_limits<T>::infinity(), true;
        }
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() && !text.empty();
    }
};

template <>
struct XmlText<std::string> {
    static constexpr std::string_view itemName = "string";
    static std::string format(const std::string& value) { return value; }
    static bool parse(std::string_view text, std::string& value) {
        value = text;
        return true;
    }
};

template <class T>
struct XmlField {
    static XmlValue write(const T& value) { return {XmlValue::Kind::Text, XmlText<T>::format(value), {}, {}}; }
    static bool read(const XmlValue& xml, T& value) {
        return xml.kind == XmlValue::Kind::Text && XmlText<T>::parse(xml.text, value);
    }
};

template <class T>
struct XmlField<std::vector<T>> {
    static XmlValue write(const std::vector<T>& values) {
        XmlValue xml{XmlValue::Kind::List, {}, std::string(XmlText<T>::itemName), {}};
        for (const T& value : values) xml.items.push_back(XmlText<T>::format(value));
        return xml;
    }
    static bool read(const XmlValue& xml, std::vector<T>& values) {
        if (xml.kind == XmlValue::Kind::Text && trimXmlSpace(xml.text).empty()) {
            values.clear(); // an element without items
            return true;
        }
        if (xml.kind != XmlValue::Kind::List) return false;
        std::vector<T> parsed;
        for (const std::string& item : xml.items) {
            T value{};
            if (!XmlText<T>::parse(item, value)) return false;
            parsed.push_back(value);
        }
        values = std::move(parsed);
        return true;
    }
};

/// An absent value writes no element, as the platform's serializer left out null texts and arrays.
template <class T>
struct XmlField<std::optional<T>> {
    static XmlValue write(const std::optional<T>& value) { return value ? XmlField<T>::write(*value) : XmlValue{}; }
    static bool read(const XmlValue& xml, std::optional<T>& value) {
        T parsed{};
        if (!XmlField<T>::read(xml, parsed)) return false;
        value = std::move(parsed);
        return true;
    }
};

/// Writes named values as one XML document: the root element holds one child element per present value.
std::string writeXmlDocument(std::string_view rootName, const std::vector<std::pair<std::string, XmlValue>>& values);

/// Reads the children of the root element by name (the first element of each name). Nothing on success,
/// otherwise what was wrong; `found` gets every child that names a wanted field.
std::optional<std::string> readXmlDocument(std::string_view text, std::string_view rootName,
                                           const std::function<bool(const std::string&)>& wanted,
                                           std::vector<std::pair<std::string, XmlValue>>& found);

/// A declarative binding of a plain record to an XML document, in the style of the platform's XML serializer:
///
///     static const auto binding = XmlRecord<Settings>("Settings")
///         .field("volume", &Settings::volume)
///         .field("names", &Settings::names);
///
/// gives <Settings><volume>0.5</volume><names><string>a</string></names></Settings>. Reading overwrites only the
/// fields whose elements are present; a text that does not parse rejects the whole record and leaves it unchanged.
template <class Record>
class XmlRecord {
public:
    explicit XmlRecord(std::string rootName) : rootName_(std::move(rootName)) {}

    template <class T>
    XmlRecord& field(std::string name, T Record::*member) {
        fields_.push_back(
            {std::move(name), [member](const Record& record) { return XmlField<T>::write(record.*member); },
             [member](const XmlValue& xml, Record& record) { return XmlField<T>::read(xml, record.*member); }});
        return *this;
    }

    std::string toText(const Record& record) const {
        std::vector<std::pair<std::string, XmlValue>> values;
        for (const Field& field : fields_) values.emplace_back(field.name, field.write(record));
        return writeXmlDocument(rootName_, values);
    }

    std::optional<std::string> fromText(std::string_view text, Record& record) const {
        std::vector<std::pair<std::string, XmlValue>> found;
        auto wanted = [this](const std::string& name) { return findField(name) != nullptr; };
        if (auto error = readXmlDocument(text, rootName_, wanted, found)) return error;
        Record parsed = record;
        for (const auto& [name, xml] : found) {
            if (!findField(name)->read(xml, parsed)) return "wrong kind of value for <" + name + ">";
        }
        record = std::move(parsed);
        return std::nullopt;
    }

private:
    struct Field {
        std::string name;
        std::function<XmlValue(const Record&)> write;
        std::function<bool(const XmlValue&, Record&)> read;
    };

    const Field* findField(const std::string& name) const {
        for (const Field& field : fields_)
            if (field.name == name) return &field;
        return nullptr;
    }

    std::string rootName_;
    std::vector<Field> fields_;
};

} // namespace platform
