#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace platform {

/// An immutable name in the object model (a class, library or member name). Copies share one text, so every
/// object read from one class record shares its names instead of holding its own.
class NrbfName {
public:
    NrbfName() = default;
    explicit NrbfName(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
    explicit NrbfName(const char* text) : NrbfName(std::string(text)) {}

    const std::string& str() const { return text_ ? *text_ : empty_; }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    bool empty() const { return str().empty(); }
    std::size_t size() const { return str().size(); }

    friend bool operator==(const NrbfName& a, const NrbfName& b) { return a.str() == b.str(); }
    friend bool operator==(const NrbfName& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const NrbfName& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const NrbfName& a, const char* b) { return a.str() == b; }
    friend std::string operator+(const NrbfName& a, std::string_view b) { return std::string(a.str()).append(b); }
    friend std::string operator+(std::string_view a, const NrbfName& b) { return std::string(a).append(b.str()); }
    friend std::ostream& operator<<(std::ostream& out, const NrbfName& name) { return out << name.str(); }

private:
    static inline const std::string empty_;
    std::shared_ptr<const std::string> text_;
};

} // namespace platform
