/*
 * Parses a byte stream in two passes. The first reads record after record up to MessageEnd,
 * filling a table of nodes by object id and a table of class layouts; where a slot holds another
 * record it leaves null and notes a fixup with that record's id. The second starts at the root id,
 * follows the fixups recursively, checks each target against its declared type and moves it into
 * place. References may therefore point forward to records not read yet. Failures are thrown, and
 * run() turns them into an error text.
 */
#include "platform/storage/nrbf/NrbfReader.h"

#include "platform/storage/nrbf/NrbfFormat.h"

#include <bit>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

namespace platform {
namespace {

// Not derived from std::exception, so run() can tell the parser's own refusals, which get an
// offset, from library exceptions such as std::bad_alloc, which do not.
struct ParseError {
    std::string message;
};

[[noreturn]] void fail(std::string message) { throw ParseError{std::move(message)}; }

// A code without a case is refused before any value is read. A new primitive type needs a case
// here and in both primitive() and primitives(), whose switches otherwise end in fail().
bool isSupportedPrimitive(std::uint8_t code) {
    switch (NrbfPrimitive(code)) {
    case NrbfPrimitive::Boolean:
    case NrbfPrimitive::Byte:
    case NrbfPrimitive::Double:
    case NrbfPrimitive::Int16:
    case NrbfPrimitive::Int32:
    case NrbfPrimitive::Int64:
    case NrbfPrimitive::SByte:
    case NrbfPrimitive::Single:
    case NrbfPrimitive::UInt16:
    case NrbfPrimitive::UInt32:
    case NrbfPrimitive::UInt64: return true;
    }
    return false;
}

/// Whether a resolved record may stand where this type is declared.
bool fits(const NrbfMemberType& type, const NrbfValue& value) {
    const NrbfArray* array = value.array();
    switch (type.kind) {
    // A primitive member is stored in place without a record of its own, so no resolved record can
    // fill it.
    case NrbfBinaryType::Primitive: return false;
    case NrbfBinaryType::String: return value.string() != nullptr;
    case NrbfBinaryType::Object: return true;
    case NrbfBinaryType::SystemClass:
    case NrbfBinaryType::Class: return value.object() || array;
    case NrbfBinaryType::PrimitiveArray:
        return array && array->isPrimitive() && array->elementType.primitive == type.primitive;
    case NrbfBinaryType::StringArray: return array && array->elementType.kind == NrbfBinaryType::String;
    case NrbfBinaryType::ObjectArray: return array && array->elementType.kind == NrbfBinaryType::Object;
    }
    return false;
}

/// One class record's layout, shared by every object that refers to it.
struct ClassMetadata {
    NrbfName className;
    NrbfName moduleName;
    std::vector<NrbfName> names;
    // Parallel to names: types[i] declares names[i]. Neither vector grows once the record is read,
    // so fixups can point into this one.
    std::vector<NrbfMemberType> types;
};

/// A member or element slot whose value is another record, filled once that record is resolved.
struct Fixup {
    std::size_t index;
    std::int32_t id;
    // Not owned. It points into ClassMetadata::types or at the array's element type, which the
    // node holds on to.
    const NrbfMemberType* type;
};

// One defined id. The value is complete in shape after the first pass, but its referencing slots
// stay null until resolve() has marked the node Done.
struct Node {
    // Visiting means that resolve() is still working below this node; meeting it again in that
    // state is a cycle.
    enum class State { Unresolved, Visiting, Done };
    NrbfValue value;
    std::vector<Fixup> fixups;
    std::shared_ptr<const ClassMetadata> metadata; // keeps the fixups' types alive
    std::shared_ptr<const NrbfMemberType> elementType;
    State state = State::Unresolved;
};

/// What one position in a member list or array holds.
struct Slot {
    NrbfValue value;
    // Set for MemberReference and for a record defined in place; both go through a fixup, so value
    // stays null.
    std::optional<std::int32_t> reference;
    // Length of a null run, 0 for everything else, a single ObjectNull included. A run leaves the
    // other two fields empty.
    std::size_t nulls = 0;
};

// Holds the state of one parse. Every read moves position_ forward, so an instance serves a single
// run().
class StreamParser {
public:
    StreamParser(std::span<const std::uint8_t> data, const NrbfReadOptions& options)
        : data_(data), options_(options), bytesLeft_(allowance(data.size(), options)) {}

    NrbfReadResult run() {
        NrbfReadResult result;
        try {
            if (NrbfRecord(byte()) != NrbfRecord::SerializedStreamHeader) fail("the stream has no header");
            const std::int32_t rootId = int32();
            int32(); // header id
            const std::int32_t major = int32();
            const std::int32_t minor = int32();
            if (major != 1 || minor != 0) fail("unsupported format version");
            // Top-level records have depth 1 and are not inlined; reference and null records are
            // accepted only inside a slot, so record() refuses them here.
            for (;;) {
                const auto type = NrbfRecord(byte());
                if (type == NrbfRecord::MessageEnd) break;
                if (type == NrbfRecord::BinaryLibrary)
                    library();
                else
                    record(type, 1, false);
            }
            result.bytesRead = position_;
            // Every record must have been read by now, since a reference may name an id defined
            // later. Resolving does not move position_, so a failure in here reports the offset
            // just after MessageEnd.
            result.root = resolve(rootId, 0);
        } catch (const ParseError& error) {
            result = {};
            result.error = "offset " + std::to_string(position_) + ": " + error.message;
        } catch (const std::exception& error) {
            result = {};
            result.error = std::string("unreadable stream: ") + error.what();
        }
        return result;
    }

private:
    std::size_t left() const { return data_.size() - position_; }

    // Comparing against a quotient avoids overflow, and a product too large saturates. With 128
    // per byte and a base of 65536, a 100-byte stream may take 65536 + 12800 = 78336 bytes.
    static std::size_t allowance(std::size_t streamSize, const NrbfReadOptions& options) {
        const std::size_t most = std::numeric_limits<std::size_t>::max();
        if (options.allocationPerByte != 0 && streamSize > (most - options.allocationBase) / options.allocationPerByte)
            return most;
        return options.allocationBase + streamSize * options.allocationPerByte;
    }

    /// Counts memory the model is about to take, before it is taken.
    void allocate(std::size_t count, std::size_t size) {
        // Dividing instead of multiplying keeps count * size from overflowing; past this check the
        // product is at most bytesLeft_.
        if (size != 0 && count > bytesLeft_ / size) fail("the stream would take more memory than its size allows");
        bytesLeft_ -= count * size;
    }

    void need(std::size_t count) {
        if (count > left()) fail("the stream ends too early");
    }

    std::uint8_t byte() {
        need(1);
        return data_[position_++];
    }

    template <class T>
    T littleEndian() {
        need(sizeof(T));
        std::make_unsigned_t<T> bits = 0;
        // Bytes are gathered in the unsigned type and converted at the end: FF FF gives 65535,
        // which as std::int16_t is -1.
        for (std::size_t i = 0; i < sizeof(T); ++i) bits |= std::make_unsigned_t<T>(data_[position_ + i]) << (8 * i);
        position_ += sizeof(T);
        return T(bits);
    }

    std::int32_t int32() { return littleEndian<std::int32_t>(); }

    /// A count or length, which must not be negative.
    std::size_t count(const char* what) {
        const std::int32_t value = int32();
        if (value < 0) fail(std::string("negative ") + what);
        return std::size_t(value);
    }

    std::string string() {
        std::uint32_t length = 0;
        // Seven bits per byte, lowest group first, with the top bit saying that another follows:
        // AC 02 is 0x2c + (2 << 7) = 300.
        for (int group = 0;; ++group) {
            const std::uint8_t bits = byte();
            // Four groups fill 28 bits, so the fifth may add only three. The test also rejects a
            // continuation bit there, which ends the loop after five bytes at most.
            if (group == 4 && bits > 0x07) fail("a string length beyond 2^31 - 1");
            length |= std::uint32_t(bits & 0x7f) << (7 * group);
            if ((bits & 0x80) == 0) break;
        }
        // Both checks come before the copy, so a large length in a short stream allocates nothing.
        need(length);
        allocate(1, sizeof(std::string) + length);
        std::string text(reinterpret_cast<const char*>(data_.data() + position_), length);
        position_ += length;
        return text;
    }

    NrbfPrimitive primitiveType() {
        const std::uint8_t code = byte();
        if (!isSupportedPrimitive(code)) fail("unsupported primitive type " + std::to_string(code));
        return NrbfPrimitive(code);
    }

    NrbfValue primitive(NrbfPrimitive type) {
        switch (type) {
        case NrbfPrimitive::Boolean: return byte() != 0;
        case NrbfPrimitive::Byte: return byte();
        case NrbfPrimitive::SByte: return littleEndian<std::int8_t>();
        case NrbfPrimitive::Int16: return littleEndian<std::int16_t>();
        case NrbfPrimitive::UInt16: return littleEndian<std::uint16_t>();
        case NrbfPrimitive::Int32: return littleEndian<std::int32_t>();
        case NrbfPrimitive::UInt32: return littleEndian<std::uint32_t>();
        case NrbfPrimitive::Int64: return littleEndian<std::int64_t>();
        case NrbfPrimitive::UInt64: return littleEndian<std::uint64_t>();
        case NrbfPrimitive::Single: return std::bit_cast<float>(littleEndian<std::uint32_t>());
        case NrbfPrimitive::Double: return std::bit_cast<double>(littleEndian<std::uint64_t>());
        }
        fail("unsupported primitive type");
    }

    template <class T>
    NrbfPrimitiveArray primitives(std::size_t length) {
        std::vector<T> values;
        values.reserve(length);
        for (std::size_t i = 0; i < length; ++i) values.push_back(*primitive(nrbfPrimitiveOf<T>()).template as<T>());
        return values;
    }

    NrbfPrimitiveArray primitives(NrbfPrimitive type, std::size_t length) {
        need(length * nrbfPrimitiveSize(type)); // before anything is allocated
        allocate(length, nrbfPrimitiveSize(type));
        switch (type) {
        case NrbfPrimitive::Boolean: return primitives<bool>(length);
        case NrbfPrimitive::Byte: {
            std::vector<std::uint8_t> bytes(data_.begin() + std::ptrdiff_t(position_),
                                            data_.begin() + std::ptrdiff_t(position_ + length));
            position_ += length;
            return bytes;
        }
        case NrbfPrimitive::SByte: return primitives<std::int8_t>(length);
        case NrbfPrimitive::Int16: return primitives<std::int16_t>(length);
        case NrbfPrimitive::UInt16: return primitives<std::uint16_t>(length);
        case NrbfPrimitive::Int32: return primitives<std::int32_t>(length);
        case NrbfPrimitive::UInt32: return primitives<std::uint32_t>(length);
        case NrbfPrimitive::Int64: return primitives<std::int64_t>(length);
        case NrbfPrimitive::UInt64: return primitives<std::uint64_t>(length);
        case NrbfPrimitive::Single: return primitives<float>(length);
        case NrbfPrimitive::Double: return primitives<double>(length);
        }
        fail("unsupported primitive type");
    }

    void library() {
        const std::int32_t id = int32();
        NrbfName name(string());
        if (!libraries_.emplace(id, std::move(name)).second) fail("library id " + std::to_string(id) + " twice");
    }

    // The library record must come earlier in the stream than any use of its id, unlike object
    // references, which may point forward.
    const NrbfName& moduleName(std::int32_t id) {
        const auto found = libraries_.find(id);
        if (found == libraries_.end()) fail("unknown library id " + std::to_string(id));
        return found->second;
    }

    void spend(std::size_t values) {
        // values_ never passes maxValues, so the subtraction cannot wrap: with 10 allowed and 7
        // used, 3 more pass and 4 fail.
        if (values > options_.maxValues - values_) fail("more values than allowed");
        values_ += values;
    }

    /// AdditionalInfos for one BinaryTypeEnumeration value.
    NrbfMemberType memberType(std::uint8_t kind) {
        NrbfMemberType type;
        if (kind > std::uint8_t(NrbfBinaryType::PrimitiveArray)) fail("unknown binary type " + std::to_string(kind));
        type.kind = NrbfBinaryType(kind);
        switch (type.kind) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: type.primitive = primitiveType(); break;
        case NrbfBinaryType::SystemClass: type.className = NrbfName(string()); break;
        case NrbfBinaryType::Class:
            type.className = NrbfName(string());
            type.moduleName = moduleName(int32());
            break;
        default: break;
        }
        return type;
    }

    // The returned reference stays good while nested records add nodes: std::unordered_map does
    // not move its elements when it rehashes.
    Node& newNode(std::int32_t id) {
        allocate(1, sizeof(Node) + 4 * sizeof(void*)); // with the hash table's own share
        auto [found, added] = nodes_.try_emplace(id);
        if (!added) fail("object id " + std::to_string(id) + " twice");
        return found->second;
    }

    void checkAllowed(const std::string& className) {
        if (!options_.allowedClasses.contains(className)) fail("class not allowed: " + className);
    }

    /// One record that defines an object, array or string; answers its id.
    std::int32_t record(NrbfRecord type, int depth, bool inlined) {
        if (depth > options_.maxDepth) fail("records nest too deep");
        switch (type) {
        case NrbfRecord::BinaryObjectString: {
            const std::int32_t id = int32();
            newNode(id).value = NrbfValue(string());
            return id;
        }
        case NrbfRecord::ClassWithMembersAndTypes:
        case NrbfRecord::SystemClassWithMembersAndTypes: return classRecord(type, depth, inlined);
        case NrbfRecord::ClassWithId: {
            const std::int32_t id = int32();
            const auto found = metadata_.find(int32());
            if (found == metadata_.end()) fail("ClassWithId names no earlier class");
            return classMembers(id, found->second, depth, inlined);
        }
        case NrbfRecord::ArraySinglePrimitive: {
            const std::int32_t id = int32();
            const std::size_t length = count("array length");
            const NrbfPrimitive elementType = primitiveType();
            auto array = std::make_shared<NrbfArray>();
            array->elementType = NrbfMemberType::of(elementType);
            array->primitives = primitives(elementType, length);
            newNode(id).value = NrbfValue(std::move(array));
            return id;
        }
        case NrbfRecord::ArraySingleString:
        case NrbfRecord::ArraySingleObject: {
            const std::int32_t id = int32();
            const std::size_t length = count("array length");
            auto elementType = std::make_shared<const NrbfMemberType>(
                type == NrbfRecord::ArraySingleString ? NrbfMemberType::string() : NrbfMemberType::object());
            return arrayElements(id, length, std::move(elementType), depth);
        }
        case NrbfRecord::BinaryArray: {
            const std::int32_t id = int32();
            const std::uint8_t kind = byte();
            if (kind != std::uint8_t(NrbfArrayKind::Single) && kind != std::uint8_t(NrbfArrayKind::Jagged))
                fail("unsupported array kind " + std::to_string(kind));
            if (int32() != 1) fail("unsupported array rank");
            const std::size_t length = count("array length");
            auto elementType = std::make_shared<const NrbfMemberType>(memberType(byte()));
            // The element loop in arrayElements() reads a record per slot, which primitives do not
            // have; they arrive as ArraySinglePrimitive.
            if (elementType->kind == NrbfBinaryType::Primitive) fail("unsupported BinaryArray of primitives");
            return arrayElements(id, length, std::move(elementType), depth);
        }
        default: fail("unexpected record type " + std::to_string(unsigned(type)));
        }
    }

    // Reads a full layout: names, then all kind bytes, then the extra type information in the same
    // order, then the library id unless it is a system class. The first object of the class
    // follows at once.
    std::int32_t classRecord(NrbfRecord type, int depth, bool inlined) {
        const std::int32_t id = int32();
        allocate(1, sizeof(ClassMetadata));
        auto metadata = std::make_shared<ClassMetadata>();
        metadata->className = NrbfName(string());
        checkAllowed(metadata->className);
        const std::size_t members = count("member count");
        need(members); // every name takes at least one byte
        allocate(members, sizeof(NrbfName) + sizeof(NrbfMemberType) + 1);
        metadata->names.reserve(members);
        for (std::size_t i = 0; i < members; ++i) metadata->names.emplace_back(string());
        need(members);
        // The kinds must be copied out first, because each memberType() call below reads from the
        // position after the last kind byte.
        std::vector<std::uint8_t> kinds(data_.begin() + std::ptrdiff_t(position_),
                                        data_.begin() + std::ptrdiff_t(position_ + members));
        position_ += members;
        metadata->types.reserve(members);
        for (std::uint8_t kind : kinds) metadata->types.push_back(memberType(kind));
        if (type == NrbfRecord::ClassWithMembersAndTypes) metadata->moduleName = moduleName(int32());
        // Registered before the members are read, so that a value nested in this object can
        // already reuse the layout through ClassWithId.
        if (!metadata_.emplace(id, metadata).second) fail("object id " + std::to_string(id) + " twice");
        return classMembers(id, std::move(metadata), depth, inlined);
    }

    std::int32_t classMembers(std::int32_t id, std::shared_ptr<const ClassMetadata> metadata, int depth, bool inlined) {
        checkAllowed(metadata->className);
        // Charged for each object, since ClassWithId creates a full set of members from a
        // nine-byte header.
        spend(metadata->names.size());
        allocate(1, sizeof(NrbfObject));
        allocate(metadata->names.size(), sizeof(NrbfMember));
        Node& node = newNode(id);
        auto object = std::make_shared<NrbfObject>();
        object->className = metadata->className;
        object->moduleName = metadata->moduleName;
        object->isValueType = inlined;
        object->members.reserve(metadata->names.size());
        for (std::size_t i = 0; i < metadata->names.size(); ++i) {
            const NrbfMemberType& type = metadata->types[i];
            NrbfValue value;
            if (type.kind == NrbfBinaryType::Primitive) {
                value = primitive(type.primitive);
            } else {
                Slot slot = this->slot(type, false, depth);
                // The index is the place the member takes in the push_back below; resolve() later
                // overwrites the null stored there.
                if (slot.reference) addFixup(node, {i, *slot.reference, &type});
                value = std::move(slot.value);
            }
            object->members.push_back({metadata->names[i], type, std::move(value)});
        }
        node.metadata = std::move(metadata);
        node.value = NrbfValue(std::move(object));
        return id;
    }

    std::int32_t arrayElements(std::int32_t id, std::size_t length, std::shared_ptr<const NrbfMemberType> elementType,
                               int depth) {
        spend(length);
        allocate(1, sizeof(NrbfArray));
        allocate(length, sizeof(NrbfValue)); // null runs make long arrays from few bytes
        Node& node = newNode(id);
        auto array = std::make_shared<NrbfArray>();
        array->elementType = *elementType;
        // A record takes at least one byte, so more than left() elements need null runs; those
        // grow the vector through resize().
        array->elements.reserve(std::min(length, left()));
        while (array->elements.size() < length) {
            Slot slot = this->slot(*elementType, true, depth);
            // The loop condition keeps the subtraction positive. With length 5 and three elements
            // read, a run of 2 fits and a run of 3 fails.
            if (slot.nulls > length - array->elements.size()) fail("more nulls than array elements");
            if (slot.nulls > 0) {
                array->elements.resize(array->elements.size() + slot.nulls);
                continue;
            }
            if (slot.reference) addFixup(node, {array->elements.size(), *slot.reference, elementType.get()});
            array->elements.push_back(std::move(slot.value));
        }
        node.elementType = std::move(elementType);
        node.value = NrbfValue(std::move(array));
        return id;
    }

    void addFixup(Node& node, Fixup fixup) {
        allocate(1, sizeof(Fixup));
        node.fixups.push_back(fixup);
    }

    /// The record in one member or element position.
    Slot slot(const NrbfMemberType& type, bool inArray, int depth) {
        // Loops only past library records, which may stand before the real one, as the writer puts
        // them ahead of a nested value type.
        for (;;) {
            const auto record = NrbfRecord(byte());
            switch (record) {
            case NrbfRecord::BinaryLibrary: library(); continue;
            case NrbfRecord::ObjectNull: return {};
            case NrbfRecord::ObjectNullMultiple256:
            case NrbfRecord::ObjectNullMultiple: {
                if (!inArray) fail("a null run outside an array");
                const std::size_t nulls = record == NrbfRecord::ObjectNullMultiple256 ? byte() : count("null count");
                // Zero is how Slot says that there is no run, so arrayElements() would take an
                // empty run for a null element.
                if (nulls == 0) fail("an empty null run");
                return {{}, std::nullopt, nulls};
            }
            case NrbfRecord::MemberPrimitiveTyped: {
                // Only an Object slot leaves the primitive type open, so only there may it be
                // given with the value.
                if (type.kind != NrbfBinaryType::Object)
                    fail("a typed primitive where " + describe(type) + " is declared");
                return {primitive(primitiveType()), std::nullopt, 0};
            }
            case NrbfRecord::MemberReference: return {{}, int32(), 0};
            // A nested definition registers its own node and returns its id, which makes it look
            // like a reference. Objects defined this way get isValueType.
            default: return {{}, this->record(record, depth + 1, true), 0};
            }
        }
    }

    static std::string describe(const NrbfMemberType& type) {
        return "binary type " + std::to_string(unsigned(type.kind));
    }

    // Depth first, with each node worked on once; later references get a copy of the same shared
    // pointer, so shared objects stay shared.
    NrbfValue resolve(std::int32_t id, int depth) {
        if (depth > options_.maxDepth) fail("references nest too deep");
        const auto found = nodes_.find(id);
        if (found == nodes_.end()) fail("reference to unknown object " + std::to_string(id));
        Node& node = found->second;
        if (node.state == Node::State::Done) return node.value;
        // If 1 refers to 2 and 2 back to 1, the second visit to 1 finds Visiting. Without the test
        // the recursion would go round until the depth limit.
        if (node.state == Node::State::Visiting) fail("a reference cycle through object " + std::to_string(id));
        node.state = Node::State::Visiting;
        for (const Fixup& fixup : node.fixups) {
            NrbfValue target = resolve(fixup.id, depth + 1);
            // Can only be checked here, since the target's kind may be unknown while the slot is
            // read.
            if (!fits(*fixup.type, target))
                fail("object " + std::to_string(fixup.id) + " does not fit " + describe(*fixup.type));
            // Only objects and non-primitive arrays get fixups, so what is not an object is an
            // array with elements.
            if (const auto& object = node.value.sharedObject())
                object->members[fixup.index].value = std::move(target);
            else
                node.value.sharedArray()->elements[fixup.index] = std::move(target);
        }
        node.state = Node::State::Done;
        return node.value;
    }

    std::span<const std::uint8_t> data_;
    // Refers to the NrbfReader's options, which outlive the parser made inside read().
    const NrbfReadOptions& options_;
    std::size_t position_ = 0;
    std::size_t values_ = 0;
    std::size_t bytesLeft_;
    std::unordered_map<std::int32_t, Node> nodes_;
    std::unordered_map<std::int32_t, NrbfName> libraries_;
    // Keyed by the id of the object that introduced the class.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassMetadata>> metadata_;
};

} // namespace

NrbfReadResult NrbfReader::read(std::span<const std::uint8_t> stream) const {
    return StreamParser(stream, options_).run();
}

} // namespace platform
