#pragma once

#include "platform/storage/XmlRecord.h"

#include <stdexcept>
#include <string>
#include <string_view>

/// Plain records to XML text and back, through each record's binding: a class T gives
/// `static const platform::XmlRecord<T>& xmlBinding()`. Errors pass to the caller.
class WindowsPhoneSerialisation {
public:
    template <class T>
    static std::string SerialiseToXML(const T& item) {
        return T::xmlBinding().toText(item);
    }

    /// Throws std::runtime_error for text that is not such a record.
    template <class T>
    static T DeserialiseXML(std::string_view xml) {
        T item{};
        if (auto error = T::xmlBinding().fromText(xml, item)) throw std::runtime_error("DeserialiseXML: " + *error);
        return item;
    }
};
