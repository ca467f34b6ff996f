#pragma once

#include "platform/storage/nrbf/NrbfArray.h"
#include "platform/storage/nrbf/NrbfObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class KVOSavable;

/// How one member of a savable class maps to its stream member.
struct KVOSaveField {
    std::string name;
    std::function<void(const KVOSavable&, platform::NrbfObject&, const std::string& streamName)> write;
    /// False when the stream member holds a value of another type.
    std::function<bool(const platform::NrbfValue&, KVOSavable&)> read;
};

/// One savable class: its stream class name, its base and its own members in stream order.
struct KVOSavableInfo {
    std::string className;
    const KVOSavableInfo* base = nullptr;
    std::vector<KVOSaveField> fields;

    /// The object as a stream record: its own members under their names, then each base's members
    /// named "Base+member", as the serializer names inherited members.
    std::shared_ptr<platform::NrbfObject> toRecord(const KVOSavable& object) const;
    /// Fills the object from a record of this class. Members missing from the record keep their values;
    /// false (object partly filled) when a member holds a value of the wrong type.
    bool fromRecord(const platform::NrbfObject& record, KVOSavable& object) const;
};

/// The library name stamped on every savable class record.
inline constexpr std::string_view kvoSavableLibrary = "Mulver";

/// The names of every registered savable class: the classes an object file may hold.
std::set<std::string, std::less<>>& kvoSavableClassNames();

template <class V>
struct KVOSaveTraits;

template <platform::NrbfPrimitiveType V>
struct KVOSaveTraits<V> {
    static void write(const V& value, platform::NrbfObject& record, const std::string& name) {
        record.add(name, platform::NrbfMemberType::of(platform::nrbfPrimitiveOf<V>()), value);
    }
    static bool read(const platform::NrbfValue& stored, V& value) {
        if (auto v = stored.as<V>()) return value = *v, true;
        return false;
    }
};

template <>
struct KVOSaveTraits<std::string> {
    static void write(const std::string& value, platform::NrbfObject& record, const std::string& name) {
        record.add(name, platform::NrbfMemberType::string(), value);
    }
    /// A null text reads as empty.
    static bool read(const platform::NrbfValue& stored, std::string& value) {
        if (stored.isNull()) return value.clear(), true;
        if (const std::string* text = stored.string()) return value = *text, true;
        return false;
    }
};

template <platform::NrbfPrimitiveType V>
struct KVOSaveTraits<std::vector<V>> {
    static void write(const std::vector<V>& values, platform::NrbfObject& record, const std::string& name) {
        record.add(name, platform::NrbfMemberType::arrayOf(platform::nrbfPrimitiveOf<V>()),
                   platform::NrbfArray::ofPrimitives(values));
    }
    static bool read(const platform::NrbfValue& stored, std::vector<V>& values) {
        if (stored.isNull()) return values.clear(), true;
        const platform::NrbfArray* array = stored.array();
        if (!array) return false;
        const std::vector<V>* items = array->primitivesAs<V>();
        if (!items) return false;
        values = *items;
        return true;
    }
};

template <>
struct KVOSaveTraits<std::vector<std::string>> {
    static void write(const std::vector<std::string>& values, platform::NrbfObject& record, const std::string& name) {
        std::vector<platform::NrbfValue> elements(values.begin(), values.end());
        record.add(name, platform::NrbfMemberType::stringArray(),
                   platform::NrbfArray::of(platform::NrbfMemberType::string(), std::move(elements)));
    }
    static bool read(const platform::NrbfValue& stored, std::vector<std::string>& values) {
        if (stored.isNull()) return values.clear(), true;
        const platform::NrbfArray* array = stored.array();
        if (!array || array->isPrimitive()) return false;
        std::vector<std::string> texts;
        for (const platform::NrbfValue& element : array->elements) {
            std::string text;
            if (!KVOSaveTraits<std::string>::read(element, text)) return false;
            texts.push_back(std::move(text));
        }
        values = std::move(texts);
        return true;
    }
};

/// The builder a savable class's static `describeSave` fills with its own members, in stream order.
template <class T>
class KVOSaveFields {
public:
    explicit KVOSaveFields(KVOSavableInfo& info) : info_(info) {}

    template <class V>
    KVOSaveFields& field(std::string name, V T::*member) {
        info_.fields.push_back(KVOSaveField{
            std::move(name),
            [member](const KVOSavable& object, platform::NrbfObject& record, const std::string& streamName) {
                KVOSaveTraits<V>::write(static_cast<const T&>(object).*member, record, streamName);
            },
            [member](const platform::NrbfValue& stored, KVOSavable& object) {
                return KVOSaveTraits<V>::read(stored, static_cast<T&>(object).*member);
            }});
        return *this;
    }

private:
    KVOSavableInfo& info_;
};

template <class T>
const KVOSavableInfo& buildSavableInfo(const char* name, const KVOSavableInfo* base) {
    static KVOSavableInfo info = [&] {
        KVOSavableInfo built;
        built.className = name;
        built.base = base;
        KVOSaveFields<T> fields(built);
        if constexpr (requires { T::describeSave(fields); }) T::describeSave(fields);
        kvoSavableClassNames().insert(built.className);
        return built;
    }();
    return info;
}

/// Declares a savable class; put it first in the class body, and give the class a
/// `static void describeSave(KVOSaveFields<Class>&)` listing its own members.
#define MULVER_SAVABLE(Class, Base)                                                                                    \
public:                                                                                                                \
    using SavableBase = Base;                                                                                          \
    static const ::KVOSavableInfo& staticSavableInfo();                                                                \
    const ::KVOSavableInfo& savableInfo() const override { return staticSavableInfo(); }                               \
                                                                                                                       \
private:

/// Registers a savable class, so that object files may hold it; put it in the class's source file.
#define MULVER_REGISTER_SAVABLE(Class)                                                                                 \
    const ::KVOSavableInfo& Class::staticSavableInfo() {                                                               \
        return ::buildSavableInfo<Class>(#Class, &SavableBase::staticSavableInfo());                                   \
    }                                                                                                                  \
    static const ::KVOSavableInfo& mulverSavable_##Class = Class::staticSavableInfo();

/// The versioned base of every object file's object.
class KVOSavable {
public:
    virtual ~KVOSavable() = default;

    static const KVOSavableInfo& staticSavableInfo();
    virtual const KVOSavableInfo& savableInfo() const { return staticSavableInfo(); }
    static void describeSave(KVOSaveFields<KVOSavable>& fields);

    std::int16_t apiSaveVersion = 1;
    std::int16_t apiTranslationVersion = 1;
    /// Stamped with `KVOConst::saveVersion` at every write.
    std::int16_t saveVersion = 1;
    std::int64_t saveSync = 0;

    void incSync() { ++saveSync; }

    /// Upgrades an object read from a file of an older save version.
    virtual void updateToNewVersion(std::int16_t /*oldVersion*/, std::int16_t /*newVersion*/) {}
    /// Just before the object is written.
    virtual void encrypt() {}
    /// Just after the object is read.
    virtual void decrypt() {}
};
