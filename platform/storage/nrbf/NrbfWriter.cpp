/*
 * Turns an object graph into a byte stream, breadth first. The header names the root, which unless
 * it is a string starts a queue; each queued object or array is written in turn. Its members
 * appear in place (nulls, primitives, value types, the first use of a string) or as a reference;
 * referenced objects and arrays get their records from the queue. Ids are given at first mention
 * and remembered by address, so an object shared by reference is written once. Libraries and class
 * layouts are reused by id too. A misfit value throws std::invalid_argument.
 */
#include "platform/storage/nrbf/NrbfWriter.h"

#include "platform/storage/nrbf/NrbfFormat.h"

#include <bit>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace platform {
namespace {

[[noreturn]] void invalid(const std::string& what) { throw std::invalid_argument("NRBF: " + what); }

// Good for one write(): ids, layouts and output build up in the fields, and write() moves the
// output away.
class StreamWriter {
public:
    std::vector<std::uint8_t> write(const NrbfValue& root) {
        if (!root.string() && !root.object() && !root.array()) invalid("the root must be an object, array or string");
        // Taken first so that the root has id 1; the header needs it before anything else is
        // known.
        const std::int32_t rootId = nextId_++;
        record(NrbfRecord::SerializedStreamHeader);
        int32(rootId);
        int32(-1); // header id
        int32(1);  // major version
        int32(0);  // minor version
        if (root.string()) {
            objectString(rootId, *root.string());
            ids_[root.string()] = rootId;
        } else {
            ids_[identity(root)] = rootId;
            queue_.push_back(root);
        }
        // Writing an entry may append more. Nesting recurses only for value types, so a long chain
        // of references does not deepen the stack.
        while (!queue_.empty()) {
            const NrbfValue next = std::move(queue_.front());
            queue_.pop_front();
            const std::int32_t id = ids_.at(identity(next));
            if (next.object())
                object(*next.object(), id);
            else
                array(*next.array(), id);
        }
        record(NrbfRecord::MessageEnd);
        return std::move(out_);
    }

private:
    struct ClassLayout {
        const NrbfObject* first;
        std::int32_t id;
    };

    // Strings are not covered; value() keys them by their own address.
    static const void* identity(const NrbfValue& value) {
        if (value.object()) return value.object();
        return value.array();
    }

    void byte(std::uint8_t value) { out_.push_back(value); }
    void record(NrbfRecord type) { byte(std::uint8_t(type)); }
    template <class T>
    void littleEndian(T value) {
        using U = std::make_unsigned_t<T>;
        const auto bits = U(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) byte(std::uint8_t(bits >> (8 * i)));
    }
    void int32(std::int32_t value) { littleEndian(value); }

    /// LengthPrefixedString: the UTF-8 byte count in 7-bit groups, then the bytes.
    void string(std::string_view text) {
        if (text.size() > 0x7fffffff) invalid("a string longer than 2 GiB");
        auto length = std::uint32_t(text.size());
        // A do loop, so that length 0 still writes its one byte. For 300 it writes 0xAC (0x2c with
        // the continuation bit) and then 0x02.
        do {
            std::uint8_t group = length & 0x7f;
            length >>= 7;
            if (length != 0) group |= 0x80;
            byte(group);
        } while (length != 0);
        out_.insert(out_.end(), text.begin(), text.end());
    }

    void primitive(const NrbfValue& value) {
        const auto type = value.primitiveType();
        if (!type) invalid("a primitive member without a primitive value");
        switch (*type) {
        case NrbfPrimitive::Boolean: byte(*value.as<bool>() ? 1 : 0); break;
        case NrbfPrimitive::Byte: byte(*value.as<std::uint8_t>()); break;
        case NrbfPrimitive::SByte: littleEndian(*value.as<std::int8_t>()); break;
        case NrbfPrimitive::Int16: littleEndian(*value.as<std::int16_t>()); break;
        case NrbfPrimitive::UInt16: littleEndian(*value.as<std::uint16_t>()); break;
        case NrbfPrimitive::Int32: littleEndian(*value.as<std::int32_t>()); break;
        case NrbfPrimitive::UInt32: littleEndian(*value.as<std::uint32_t>()); break;
        case NrbfPrimitive::Int64: littleEndian(*value.as<std::int64_t>()); break;
        case NrbfPrimitive::UInt64: littleEndian(*value.as<std::uint64_t>()); break;
        case NrbfPrimitive::Single: littleEndian(std::bit_cast<std::uint32_t>(*value.as<float>())); break;
        case NrbfPrimitive::Double: littleEndian(std::bit_cast<std::uint64_t>(*value.as<double>())); break;
        }
    }

    void primitives(const NrbfPrimitiveArray& values) {
        std::visit(
            [this](const auto& list) {
                using T = typename std::decay_t<decltype(list)>::value_type;
                // Bytes need no conversion and go out as one block.
                if constexpr (std::is_same_v<T, std::uint8_t>)
                    out_.insert(out_.end(), list.begin(), list.end());
                else
                    for (T value : list) primitive(NrbfValue(value));
            },
            values);
    }

    void objectString(std::int32_t id, std::string_view text) {
        record(NrbfRecord::BinaryObjectString);
        int32(id);
        string(text);
    }

    // Writes the BinaryLibrary record at the first use of a name, so a call may add a whole record
    // to the stream and must not fall inside another one.
    std::int32_t library(const std::string& name) {
        if (auto found = libraries_.find(name); found != libraries_.end()) return found->second;
        const std::int32_t id = nextId_++;
        libraries_.emplace(name, id);
        record(NrbfRecord::BinaryLibrary);
        int32(id);
        string(name);
        return id;
    }

    // Must run for every declared type before the record that uses it starts, because
    // additionalInfo() looks the id up with at(), which throws for an undeclared name.
    void declareLibraries(const NrbfMemberType& type) {
        if (type.kind == NrbfBinaryType::Class) library(type.moduleName);
    }

    /// AdditionalInfos of MemberTypeInfo (and of a BinaryArray's element type).
    void additionalInfo(const NrbfMemberType& type) {
        switch (type.kind) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: byte(std::uint8_t(type.primitive)); break;
        case NrbfBinaryType::SystemClass: string(type.className); break;
        case NrbfBinaryType::Class:
            string(type.className);
            int32(libraries_.at(type.moduleName));
            break;
        default: break;
        }
    }

    // Member order counts as well: the reader assigns values to a reused layout by position.
    static bool sameLayout(const NrbfObject& a, const NrbfObject& b) {
        if (a.className != b.className || a.moduleName != b.moduleName || a.members.size() != b.members.size())
            return false;
        for (std::size_t i = 0; i < a.members.size(); ++i)
            if (a.members[i].name != b.members[i].name || !(a.members[i].type == b.members[i].type)) return false;
        return true;
    }

    void object(const NrbfObject& object, std::int32_t id) {
        for (const ClassLayout& layout : layouts_) {
            if (!sameLayout(*layout.first, object)) continue;
            record(NrbfRecord::ClassWithId);
            int32(id);
            int32(layout.id);
            // The return must follow directly: a nested value type may add to layouts_, which can
            // invalidate the reference and the iterator of this loop.
            members(object);
            return;
        }
        const bool system = object.moduleName.empty();
        const std::int32_t libraryId = system ? 0 : library(object.moduleName);
        for (const NrbfMember& member : object.members) declareLibraries(member.type);
        // Added before members() runs, so a nested value type of the same layout can already refer
        // to it. The reader registers layouts equally early.
        layouts_.push_back({&object, id});
        record(system ? NrbfRecord::SystemClassWithMembersAndTypes : NrbfRecord::ClassWithMembersAndTypes);
        int32(id);
        string(object.className);
        int32(std::int32_t(object.members.size()));
        // Three passes, not one, since the format groups all names, then all kinds, then the
        // additional information.
        for (const NrbfMember& member : object.members) string(member.name);
        for (const NrbfMember& member : object.members) byte(std::uint8_t(member.type.kind));
        for (const NrbfMember& member : object.members) additionalInfo(member.type);
        if (!system) int32(libraryId);
        members(object);
    }

    void members(const NrbfObject& object) {
        for (const NrbfMember& member : object.members) {
            // A null in a primitive member fails here, as an untyped primitive has no way to say
            // null.
            check(member.type, member.value, object.className + "." + member.name);
            if (member.type.kind == NrbfBinaryType::Primitive)
                primitive(member.value);
            else
                value(member.value);
        }
    }

    /// A value in a member or element position that is not an untyped primitive.
    void value(const NrbfValue& value) {
        if (value.isNull()) {
            record(NrbfRecord::ObjectNull);
        } else if (value.primitiveType()) {
            // check() lets a primitive through to this point only where Object is declared, so its
            // type has to be written with it.
            record(NrbfRecord::MemberPrimitiveTyped);
            byte(std::uint8_t(*value.primitiveType()));
            primitive(value);
        } else if (const auto& text = value.sharedString()) {
            // Sharing goes by pointer, not by text: two equal strings held separately are written
            // twice.
            if (auto found = ids_.find(text.get()); found != ids_.end()) return reference(found->second);
            const std::int32_t id = nextId_++;
            ids_[text.get()] = id;
            objectString(id, *text);
        } else if (value.object() && value.object()->isValueType) {
            // Written in place and not entered in ids_, so using the same object in two slots
            // writes it twice under two ids.
            object(*value.object(), nextId_++);
        } else {
            // The 0 is a placeholder, replaced at once on a first mention. Only the reference is
            // written here, which is why reading back needs fixups.
            auto [found, added] = ids_.try_emplace(identity(value), 0);
            if (added) {
                found->second = nextId_++;
                queue_.push_back(value);
            }
            reference(found->second);
        }
    }

    void reference(std::int32_t id) {
        record(NrbfRecord::MemberReference);
        int32(id);
    }

    void check(const NrbfMemberType& type, const NrbfValue& value, const std::string& where) {
        const NrbfArray* array = value.array();
        bool fits = true;
        switch (type.kind) {
        case NrbfBinaryType::Primitive: fits = value.primitiveType() == type.primitive; break;
        case NrbfBinaryType::String: fits = value.isNull() || value.string(); break;
        case NrbfBinaryType::Object: break;
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class: fits = value.isNull() || value.object() || array; break;
        case NrbfBinaryType::PrimitiveArray:
            fits = value.isNull() || (array && array->isPrimitive() && array->elementType.primitive == type.primitive);
            break;
        case NrbfBinaryType::StringArray:
            fits = value.isNull() || (array && array->elementType.kind == NrbfBinaryType::String);
            break;
        case NrbfBinaryType::ObjectArray:
            fits = value.isNull() || (array && array->elementType.kind == NrbfBinaryType::Object);
            break;
        }
        if (!fits) invalid(where + " does not hold a value of its declared type");
    }

    void array(const NrbfArray& array, std::int32_t id) {
        const NrbfMemberType& type = array.elementType;
        const auto length = std::int32_t(array.size());
        // Tested before length is written, since the cast above would not keep a larger size.
        if (array.size() > 0x7fffffff) invalid("an array longer than 2^31 - 1");
        switch (type.kind) {
        case NrbfBinaryType::Primitive:
            // The list's own type and the declared one are stored separately and must agree,
            // because the record names one and the bytes follow the other.
            if (primitiveTypeOf(array.primitives) != type.primitive) invalid("primitive array values of another type");
            record(NrbfRecord::ArraySinglePrimitive);
            int32(id);
            int32(length);
            byte(std::uint8_t(type.primitive));
            primitives(array.primitives);
            return;
        case NrbfBinaryType::String: record(NrbfRecord::ArraySingleString); break;
        case NrbfBinaryType::Object: record(NrbfRecord::ArraySingleObject); break;
        default:
            // Library records have to be out before the array's record type.
            declareLibraries(type);
            record(NrbfRecord::BinaryArray);
            break;
        }
        int32(id);
        const bool binary = type.kind != NrbfBinaryType::String && type.kind != NrbfBinaryType::Object;
        if (binary) {
            // Elements that are arrays themselves make the array jagged; class elements make it
            // single.
            const bool jagged = type.kind == NrbfBinaryType::PrimitiveArray ||
                                type.kind == NrbfBinaryType::StringArray || type.kind == NrbfBinaryType::ObjectArray;
            byte(std::uint8_t(jagged ? NrbfArrayKind::Jagged : NrbfArrayKind::Single));
            int32(1); // rank
        }
        int32(length);
        if (binary) {
            byte(std::uint8_t(type.kind));
            additionalInfo(type);
        }
        for (std::size_t i = 0; i < array.elements.size();) {
            const NrbfValue& element = array.elements[i];
            check(type, element, "an array element");
            if (!element.isNull()) {
                value(element);
                ++i;
                continue;
            }
            // For [a, null, null, null, b] the scan at i = 1 counts 3, writes one run and
            // continues at i = 4.
            std::size_t nulls = 1;
            while (i + nulls < array.elements.size() && array.elements[i + nulls].isNull()) ++nulls;
            nullRun(nulls);
            i += nulls;
        }
    }

    void nullRun(std::size_t count) {
        // The shortest form is taken: one byte for a single null, two up to 255, five beyond.
        if (count == 1) {
            record(NrbfRecord::ObjectNull);
        } else if (count < 256) {
            record(NrbfRecord::ObjectNullMultiple256);
            byte(std::uint8_t(count));
        } else {
            record(NrbfRecord::ObjectNullMultiple);
            int32(std::int32_t(count));
        }
    }

    static NrbfPrimitive primitiveTypeOf(const NrbfPrimitiveArray& values) {
        return std::visit(
            [](const auto& list) { return nrbfPrimitiveOf<typename std::decay_t<decltype(list)>::value_type>(); },
            values);
    }

    std::vector<std::uint8_t> out_;
    // Shared by objects, strings and libraries, so no two of them get the same number.
    std::int32_t nextId_ = 1;
    // Addresses stay valid as keys because the caller's root keeps the whole graph alive during
    // the write.
    std::unordered_map<const void*, std::int32_t> ids_;
    std::deque<NrbfValue> queue_;
    std::map<std::string, std::int32_t> libraries_;
    // Searched from the front for every object; first points to the object itself, kept alive in
    // the same way.
    std::vector<ClassLayout> layouts_;
};

} // namespace

std::vector<std::uint8_t> NrbfWriter::write(const NrbfValue& root) { return StreamWriter().write(root); }

} // namespace platform
