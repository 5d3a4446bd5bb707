/*
 * Turns the leaderboard table into a stream of tagged records and back. The records describe
 * objects that point to one another by id: the table refers to a list, the list to an array, the
 * array to the rows. Write puts them out in a fixed order with fixed ids. Reader first gathers all
 * objects by id and only then follows the references from the root, since a reference may come
 * before its object. The first failure settles the outcome: no table, and a text that says what is
 * damaged.
 */
#include "progression/leaderboards/LocalLeaderboardData.h"

#include <algorithm>
#include <bit>
#include <map>
#include <variant>

namespace Halvesk::LeaderboardFileFormat {
namespace {

// Record types.
constexpr std::uint8_t Header = 0;
constexpr std::uint8_t ClassWithId = 1;
constexpr std::uint8_t SystemClassWithMembersAndTypes = 4;
constexpr std::uint8_t ClassWithMembersAndTypes = 5;
constexpr std::uint8_t ObjectString = 6;
constexpr std::uint8_t BinaryArray = 7;
constexpr std::uint8_t MemberReference = 9;
constexpr std::uint8_t ObjectNull = 10;
constexpr std::uint8_t MessageEnd = 11;
constexpr std::uint8_t BinaryLibrary = 12;
constexpr std::uint8_t ObjectNullMultiple256 = 13;
constexpr std::uint8_t ObjectNullMultiple = 14;

// Member types, and the one primitive type of these classes.
constexpr std::uint8_t PrimitiveType = 0;
constexpr std::uint8_t StringType = 1;
constexpr std::uint8_t SystemClassType = 3;
constexpr std::uint8_t ClassType = 4;
constexpr std::uint8_t Int32Type = 8;

// Shares one numbering with the objects that Write makes: 1 is the table, 3 its list, 4 the array,
// and the rows begin at 5.
constexpr std::int32_t LibraryId = 2;
// Written for the format's sake: the reader skips this text, and does not compare the list's class
// name either.
constexpr const char* LibraryName = "Quiverfall.Progression, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// The names of the table, the row and their members are part of the file. Resolve compares them
// letter for letter, so changing one makes the boards already saved unreadable.
constexpr const char* TableClass = "LocalLeaderboardDataTable";
constexpr const char* RowClass = "LocalLeaderboardDataRow";
constexpr const char* ListClass =
    "Quiverfall.Collections.GrowableList`1[[LocalLeaderboardDataRow, Quiverfall.Progression, Version=1.0.0.0, "
    "Culture=neutral, PublicKeyToken=null]]";
constexpr const char* RowsMember = "<Rows>k__BackingField";
constexpr const char* IdMember = "<Id>k__BackingField";
constexpr const char* NameMember = "<Name>k__BackingField";
constexpr const char* PointsMember = "<Points>k__BackingField";

/// Of a name or a text in the file.
constexpr std::size_t MaxTextSize = 1 << 16;

// Appends the format's basic pieces to bytes. It does not check ids or order; Write has to keep
// both right.
class Writer {
public:
    void Byte(std::uint8_t value) { bytes += static_cast<char>(value); }
    // Lowest byte first, whatever the machine's own order: 300 becomes 2C 01 00 00, and -1 becomes
    // four bytes of FF.
    void Int32(std::int32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
        }
    }
    // The length goes first, seven bits to a byte and lowest bits first, with the top bit set
    // while more follow. A text of 300 bytes begins with AC 02, an empty one is a single zero
    // byte.
    void Text(std::string_view text) {
        for (auto size = static_cast<std::uint32_t>(text.size());; size >>= 7) {
            Byte(static_cast<std::uint8_t>((size & 0x7F) | (size >= 0x80 ? 0x80 : 0)));
            if (size < 0x80) {
                break;
            }
        }
        bytes += text;
    }
    // Writes the names only. The caller must follow with the kinds of all members, then the
    // details that some kinds need, then the values.
    void ClassInfo(std::int32_t id, std::string_view name, const std::vector<const char*>& members) {
        Int32(id);
        Text(name);
        Int32(static_cast<std::int32_t>(members.size()));
        for (const char* member : members) {
            Text(member);
        }
    }
    void ObjectText(std::int32_t id, std::string_view text) {
        Byte(ObjectString);
        Int32(id);
        Text(text);
    }
    void Reference(std::int32_t id) {
        Byte(MemberReference);
        Int32(id);
    }

    std::string bytes;
};

struct Reference {
    std::int32_t id = 0;
};

/// A member's value: null, a primitive, or another object.
using Value = std::variant<std::monostate, std::int32_t, Reference>;

// The primitive has a meaning only when the kind is PrimitiveType.
struct MemberType {
    std::uint8_t kind = 0;
    std::uint8_t primitive = 0;
};

// The members, the types and an instance's values run in parallel: the index of a name finds its
// type and its value.
struct ClassMetadata {
    std::string name;
    std::vector<std::string> members;
    std::vector<MemberType> types;
};

struct Instance {
    std::int32_t metadata = 0; // the id of the object whose record declared the class
    std::vector<Value> values;
};

struct Array {
    std::vector<Value> elements;
};

using Object = std::variant<std::string, Instance, Array>;

// Reads one stream, once, from bytes that the caller must keep alive meanwhile. Nothing is thrown
// for damaged input: a failure lowers isOk, reads past the end give zeros, and the loops watch
// isOk to stop.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    std::optional<LocalLeaderboardDataTable> Table() {
        if (Byte() != Header) {
            return Fail("it does not begin with a header");
        }
        const std::int32_t root = Int32();
        Int32(); // the header's id
        if (Int32() != 1 || Int32() != 0) {
            return Fail("its version is not 1.0");
        }
        // Ends even without a MessageEnd, as a pass takes at least one byte and running out of
        // bytes is a failure.
        while (isOk) {
            const std::uint8_t record = Byte();
            if (record == MessageEnd) {
                break;
            }
            Record(record);
            // A row takes three objects, itself and its two texts; the 16 more leave room for the
            // table, the list and the array.
            if (objects.size() > 3 * static_cast<std::size_t>(MaxRows) + 16) {
                Fail("it holds too many objects");
            }
        }
        if (isOk && !rest.empty()) {
            Fail("something follows its end");
        }
        // References are followed only now that all objects are known: the table names its list
        // before the list has been read.
        return isOk ? Resolve(root) : std::nullopt;
    }

    std::string damage;

private:
    // Keeps the first reason, since later ones tend to follow from it. The result lets a function
    // that returns an optional fail and return in one statement.
    std::nullopt_t Fail(std::string why) {
        if (isOk) {
            damage = std::move(why);
        }
        isOk = false;
        return std::nullopt;
    }

    std::uint8_t Byte() {
        if (rest.empty()) {
            Fail("it ends too soon");
            return 0;
        }
        const auto value = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
        return value;
    }

    std::int32_t Int32() {
        // Put together unsigned, so that the top byte can fill the sign bit; the cast then gives
        // back negative numbers.
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            value |= std::uint32_t{Byte()} << shift;
        }
        return static_cast<std::int32_t>(value);
    }

    std::string Text() {
        std::size_t size = 0;
        for (int shift = 0; shift < 35 && isOk; shift += 7) {
            const std::uint8_t part = Byte();
            size |= std::size_t{part & 0x7FU} << shift;
            if ((part & 0x80) == 0) {
                break;
            }
            // A fifth byte that still announces another would take the length past 35 bits.
            if (shift == 28) {
                Fail("a length is too long");
            }
        }
        // The length is held against what is left before anything is cut off, because
        // remove_prefix past the end is undefined.
        if (!isOk || size > MaxTextSize || size > rest.size()) {
            Fail("a text is too long");
            return {};
        }
        std::string text(rest.substr(0, size));
        rest.remove_prefix(size);
        return text;
    }

    // Ids must be positive and unique; a second object with the same id fails the read instead of
    // replacing the first.
    void Add(std::int32_t id, Object object) {
        if (id <= 0 || !objects.try_emplace(id, std::move(object)).second) {
            Fail("an object's id is taken or void");
        }
    }

    // Takes the records that may stand on their own. Nulls and references are legal only inside a
    // class or an array, and are refused here.
    void Record(std::uint8_t record) {
        switch (record) {
        case BinaryLibrary:
            Int32();
            Text();
            break;
        case ObjectString: {
            // Read into a variable first: as two arguments of one call, the id and the text could
            // be read in either order.
            const std::int32_t id = Int32();
            Add(id, Text());
            break;
        }
        case ClassWithMembersAndTypes:
        case SystemClassWithMembersAndTypes: ClassRecord(record == ClassWithMembersAndTypes); break;
        case ClassWithId: {
            const std::int32_t id = Int32();
            const std::int32_t metadata = Int32();
            // The second id names the object whose record declared the class. The second row that
            // Write makes is object 8 and points to 5, the first row. Values needs that layout to
            // know what to read.
            if (!metadata_.contains(metadata)) {
                Fail("a row refers to a class that was not declared before it");
                return;
            }
            Add(id, Instance{metadata, Values(metadata_.at(metadata))});
            break;
        }
        case BinaryArray: ArrayRecord(); break;
        default: Fail("it holds a record of another kind");
        }
    }

    void ClassRecord(bool hasLibrary) {
        const std::int32_t id = Int32();
        ClassMetadata metadata{.name = Text()};
        const std::int32_t count = Int32();
        // Checked before the loops, so that a damaged count cannot drive them. The largest class
        // that Write declares has three members.
        if (count < 0 || count > 8) {
            Fail("a class has too many members");
            return;
        }
        for (int member = 0; member < count && isOk; ++member) {
            metadata.members.push_back(Text());
        }
        for (int member = 0; member < count && isOk; ++member) {
            metadata.types.push_back({Byte()});
        }
        // The details come after the kinds of all members, and only for the kinds that have any.
        // Skipping one wrongly would shift all that follows.
        for (MemberType& type : metadata.types) {
            if (type.kind == PrimitiveType) {
                type.primitive = Byte();
            } else if (type.kind == SystemClassType) {
                Text();
            } else if (type.kind == ClassType) {
                Text();
                Int32();
            } else if (type.kind != StringType) {
                Fail("a member is of another type");
            }
        }
        if (hasLibrary) {
            Int32();
        }
        // After a failure the names and types may differ in number, so the class must not be kept.
        if (!isOk) {
            return;
        }
        // The values are read before the layout is moved away. The class is stored under the id of
        // this first instance, and if that id is taken, Add reports it.
        std::vector<Value> values = Values(metadata);
        metadata_.try_emplace(id, std::move(metadata));
        Add(id, Instance{id, std::move(values)});
    }

    // Values stand in the file without tags for numbers and with a record for objects, so only the
    // declared types tell how many bytes to take.
    std::vector<Value> Values(const ClassMetadata& metadata) {
        std::vector<Value> values;
        for (const MemberType& type : metadata.types) {
            if (type.kind == PrimitiveType) {
                if (type.primitive != Int32Type) {
                    Fail("a member is a number of another kind");
                }
                values.emplace_back(Int32());
            } else {
                values.push_back(ObjectValue());
            }
        }
        return values;
    }

    Value ObjectValue() {
        switch (Byte()) {
        case ObjectNull: return {};
        case MemberReference: return Reference{Int32()};
        case ObjectString: {
            const std::int32_t id = Int32();
            // A text written in place is stored like any other object and replaced by a reference,
            // so that TextOf has one way to find it.
            Add(id, Text());
            return Reference{id};
        }
        default: Fail("a member holds a record of another kind"); return {};
        }
    }

    void ArrayRecord() {
        const std::int32_t id = Int32();
        const std::uint8_t shape = Byte();
        const std::int32_t rank = Int32();
        const std::int32_t length = Int32();
        // Only a plain array with one dimension passes, and its length is bounded before any
        // element is stored.
        if (shape != 0 || rank != 1 || length < 0 || length > MaxRows) {
            Fail("an array is not a list's");
            return;
        }
        if (Byte() != ClassType) {
            Fail("an array is not of rows");
            return;
        }
        Text();
        Int32();
        Array array;
        // One record can fill several slots, so the loop counts elements, not records. Four slots
        // with two rows may come as two references and one record for two nulls.
        while (isOk && std::ssize(array.elements) < length) {
            const std::uint8_t record = Byte();
            std::int64_t nulls = 0;
            if (record == MemberReference) {
                array.elements.emplace_back(Reference{Int32()});
            } else if (record == ObjectNull) {
                nulls = 1;
            } else if (record == ObjectNullMultiple256) {
                nulls = Byte();
            } else if (record == ObjectNullMultiple) {
                nulls = Int32();
            } else {
                Fail("an array holds a record of another kind");
            }
            // Checked before the resize, so a run of nulls cannot make the array longer than it
            // declared.
            if (nulls < 0 || nulls > length - std::ssize(array.elements)) {
                Fail("an array's nulls run past its end");
            } else {
                // The added elements hold the variant's first kind, which stands for null.
                array.elements.resize(array.elements.size() + static_cast<std::size_t>(nulls));
            }
        }
        Add(id, std::move(array));
    }

    /// The instance of that class that the value refers to; nothing for another.
    const Instance* InstanceOf(const Value& value, std::string_view className) {
        const auto* reference = std::get_if<Reference>(&value);
        const auto found = reference ? objects.find(reference->id) : objects.end();
        const auto* instance = found != objects.end() ? std::get_if<Instance>(&found->second) : nullptr;
        // The lookup by at cannot miss: an instance is added only after its class has been stored
        // or found.
        return instance && metadata_.at(instance->metadata).name == className ? instance : nullptr;
    }

    /// A member's value by its name and type; nothing if the class has no such member.
    const Value* Member(const Instance& instance, std::string_view name, std::uint8_t kind) {
        const ClassMetadata& metadata = metadata_.at(instance.metadata);
        const auto found = std::ranges::find(metadata.members, name);
        if (found == metadata.members.end()) {
            return nullptr;
        }
        const auto index = static_cast<std::size_t>(found - metadata.members.begin());
        // The kinds that hold objects may stand in for one another, as their values are all null
        // or a reference. A number has to be declared as one, which is why Resolve can take it out
        // without a further check.
        const bool isObject = kind != PrimitiveType && metadata.types[index].kind != PrimitiveType;
        return metadata.types[index].kind == kind || isObject ? &instance.values[index] : nullptr;
    }

    // A null text reads as an empty one. Nothing comes back for an absent member, a number, an id
    // without an object or an object that is not a text.
    std::optional<std::string> TextOf(const Value* value) {
        if (value && std::holds_alternative<std::monostate>(*value)) {
            return std::string();
        }
        const auto* reference = value ? std::get_if<Reference>(value) : nullptr;
        const auto found = reference ? objects.find(reference->id) : objects.end();
        const auto* text = found != objects.end() ? std::get_if<std::string>(&found->second) : nullptr;
        return text ? std::optional(*text) : std::nullopt;
    }

    std::optional<LocalLeaderboardDataTable> Resolve(std::int32_t root) {
        const Instance* table = InstanceOf(Reference{root}, TableClass);
        const Value* rows = table ? Member(*table, RowsMember, SystemClassType) : nullptr;
        if (!rows) {
            return Fail("its root is not a table");
        }
        LocalLeaderboardDataTable result;
        // A table whose rows are null is valid and comes back without a list, which is not the
        // same as an empty one.
        if (std::holds_alternative<std::monostate>(*rows)) {
            return result;
        }
        // An unknown id adds an empty text here, which is no instance and so fails below. Adding
        // to a std::map leaves the pointers taken above valid.
        const auto* list = std::get_if<Reference>(rows) ? &objects[std::get<Reference>(*rows).id] : nullptr;
        const auto* listInstance = list ? std::get_if<Instance>(list) : nullptr;
        const Value* items = listInstance ? Member(*listInstance, "_items", ClassType) : nullptr;
        const Value* size = listInstance ? Member(*listInstance, "_size", PrimitiveType) : nullptr;
        const Value* version = listInstance ? Member(*listInstance, "_version", PrimitiveType) : nullptr;
        const auto* itemsReference = items ? std::get_if<Reference>(items) : nullptr;
        const auto array = itemsReference ? objects.find(itemsReference->id) : objects.end();
        const Array* slots = array != objects.end() ? std::get_if<Array>(&array->second) : nullptr;
        if (!slots || !size || !version) {
            return Fail("its table's rows are not a list");
        }
        const std::int32_t count = std::get<std::int32_t>(*size);
        // The list's size decides how many slots count, since those behind it are spare. Five rows
        // in eight slots are read as five, but a size of nine would run past the array.
        if (count < 0 || count > std::ssize(slots->elements)) {
            return Fail("its list counts more rows than it holds");
        }
        result.version = std::get<std::int32_t>(*version);
        result.Rows.emplace();
        for (std::int32_t index = 0; index < count; ++index) {
            const Instance* row = InstanceOf(slots->elements[static_cast<std::size_t>(index)], RowClass);
            const std::optional<std::string> id = row ? TextOf(Member(*row, IdMember, StringType)) : std::nullopt;
            const std::optional<std::string> name = row ? TextOf(Member(*row, NameMember, StringType)) : std::nullopt;
            const Value* points = row ? Member(*row, PointsMember, PrimitiveType) : nullptr;
            // One bad row refuses the whole table, a null slot within the size included.
            if (!id || !name || !points) {
                return Fail("a row of its list is not a row");
            }
            result.Rows->push_back({*id, *name, std::get<std::int32_t>(*points)});
        }
        return result;
    }

    std::string_view rest;
    bool isOk = true;
    std::map<std::int32_t, Object> objects;
    std::map<std::int32_t, ClassMetadata> metadata_;
};

} // namespace

std::string Write(const LocalLeaderboardDataTable& table) {
    Writer out;
    out.Byte(Header);
    // The root's id, the header's id and the version 1.0, in the order in which Table reads them.
    for (const std::int32_t field : {1, -1, 1, 0}) {
        out.Int32(field);
    }
    out.Byte(BinaryLibrary);
    out.Int32(LibraryId);
    out.Text(LibraryName);

    out.Byte(ClassWithMembersAndTypes);
    out.ClassInfo(1, TableClass, {RowsMember});
    out.Byte(SystemClassType);
    out.Text(ListClass);
    out.Int32(LibraryId);
    // Missing rows are written as null, and Read gives them back as missing.
    if (!table.Rows) {
        out.Byte(ObjectNull);
        out.Byte(MessageEnd);
        return out.bytes;
    }
    // Points ahead to the list, which is written next.
    out.Reference(3);

    const std::vector<LocalLeaderboardDataRow>& rows = *table.Rows;
    const auto count = static_cast<std::int32_t>(rows.size());
    // A growable list's capacity: four at first, then doubled as it fills.
    const std::int32_t capacity = count == 0 ? 0 : std::max(4, static_cast<std::int32_t>(std::bit_ceil(rows.size())));
    out.Byte(SystemClassWithMembersAndTypes);
    out.ClassInfo(3, ListClass, {"_items", "_size", "_version"});
    for (const std::uint8_t type : {ClassType, PrimitiveType, PrimitiveType}) {
        out.Byte(type);
    }
    // The details follow the three kinds in the members' order: the array's class and library,
    // then the number type of the size and of the version.
    out.Text(std::string(RowClass) + "[]");
    out.Int32(LibraryId);
    out.Byte(Int32Type);
    out.Byte(Int32Type);
    // From here on come the values, again in the members' order.
    out.Reference(4);
    out.Int32(count);
    out.Int32(table.version);

    out.Byte(BinaryArray);
    out.Int32(4);
    out.Byte(0); // one dimension, from 0
    out.Int32(1);
    out.Int32(capacity);
    out.Byte(ClassType);
    out.Text(RowClass);
    out.Int32(LibraryId);
    // A row uses three ids in a run: the first is 5 with its texts 6 and 7, the second 8 with 9
    // and 10. The references to the rows and the rows themselves must count alike.
    constexpr std::int32_t firstRow = 5;
    for (std::int32_t index = 0; index < count; ++index) {
        out.Reference(firstRow + 3 * index);
    }
    // Fills the spare slots up to the capacity. Three rows leave one null; five rows have eight
    // slots and leave three, written as a count in one byte; 600 rows have 1024 and leave 424,
    // which needs the wider count.
    if (const std::int32_t nulls = capacity - count; nulls == 1) {
        out.Byte(ObjectNull);
    } else if (nulls > 1 && nulls < 256) {
        out.Byte(ObjectNullMultiple256);
        out.Byte(static_cast<std::uint8_t>(nulls));
    } else if (nulls >= 256) {
        out.Byte(ObjectNullMultiple);
        out.Int32(nulls);
    }

    for (std::int32_t index = 0; index < count; ++index) {
        const std::int32_t id = firstRow + 3 * index;
        // The first row declares the class with its members; the others only name that row's id,
        // so it has to come before them.
        if (index == 0) {
            out.Byte(ClassWithMembersAndTypes);
            out.ClassInfo(id, RowClass, {IdMember, NameMember, PointsMember});
            for (const std::uint8_t type : {StringType, StringType, PrimitiveType}) {
                out.Byte(type);
            }
            out.Byte(Int32Type);
            out.Int32(LibraryId);
        } else {
            out.Byte(ClassWithId);
            out.Int32(id);
            out.Int32(firstRow);
        }
        const LocalLeaderboardDataRow& row = rows[static_cast<std::size_t>(index)];
        // The order must be that of the declared members: id, name, points.
        out.ObjectText(id + 1, row.Id);
        out.ObjectText(id + 2, row.Name);
        out.Int32(row.Points);
    }
    out.Byte(MessageEnd);
    return out.bytes;
}

// Refuses an oversized file before any of it is parsed. The damage may be null, and is written
// only on failure, so a caller's own text stays otherwise.
std::optional<LocalLeaderboardDataTable> Read(std::string_view bytes, std::string* damage) {
    if (bytes.size() > MaxFileSize) {
        if (damage) {
            *damage = "it is too large";
        }
        return std::nullopt;
    }
    Reader reader(bytes);
    std::optional<LocalLeaderboardDataTable> table = reader.Table();
    if (!table && damage) {
        *damage = reader.damage;
    }
    return table;
}

} // namespace Halvesk::LeaderboardFileFormat
