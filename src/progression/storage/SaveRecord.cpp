/*
 * Converts the saved progress to and from a tagged binary layout: a header, a library record, a
 * description of the class, the member values and an end mark. WriteSaveRecord and the pair
 * ReadDescription and ReadMembers walk through the same sequence, so a change to one needs the
 * same change in the other. Any mismatch while reading is thrown as BadRecord and turned into a
 * failure text by ReadSaveRecord.
 */
#include "progression/storage/SaveRecord.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace Halvesk {
namespace {

// These numbers are the bytes in the file, so changing one makes existing saves unreadable.
enum class RecordTag : std::uint8_t { Header = 0, Class = 5, String = 6, Null = 10, End = 11, Library = 12 };

constexpr std::string_view saveLibraryName = "Quiverfall, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view saveClassName = "OculusCloudStorage2SaveData";
constexpr std::array<std::string_view, 3> saveMemberNames = {"Experience", "Gold", "Equipment"};
/// Primitive, primitive, string; then the type of each primitive, a 32-bit integer.
constexpr std::array<std::uint8_t, 5> saveMemberTypes = {0, 0, 1, 8, 8};

constexpr int rootObjectId = 1;
constexpr int libraryId = 2;
constexpr int equipmentObjectId = 3;
constexpr int noHeaderId = -1;
constexpr int formatMajorVersion = 1;
constexpr int formatMinorVersion = 0;

/// A text's length is written seven bits a byte, lowest first; the top bit says that more follow.
constexpr unsigned lengthBitsPerByte = 7;
constexpr unsigned moreLengthBytes = 0x80;
constexpr unsigned maxLengthBytes = 5;

class RecordWriter {
public:
    // Only the low eight bits are kept. Int and String rely on this and pass values whose higher
    // bits are still set.
    void Byte(unsigned value) { bytes.push_back(static_cast<char>(value)); }
    void Tag(RecordTag tag) { Byte(static_cast<unsigned>(tag)); }

    // Writes four bytes, lowest first: 258 becomes 2, 1, 0, 0. Shifting the unsigned form gives
    // negative numbers a plain bit pattern, so -1 becomes four bytes of 255.
    void Int(int value) {
        for (unsigned shift = 0; shift < 32; shift += 8) {
            Byte(static_cast<std::uint32_t>(value) >> shift);
        }
    }

    // A length below 128 takes one byte. A length of 300 takes two: its low seven bits are 44,
    // written as 172 with the top bit set, and the remaining 2 follows.
    void String(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= moreLengthBytes; length >>= lengthBitsPerByte) {
            Byte(static_cast<unsigned>(length) | moreLengthBytes);
        }
        Byte(static_cast<unsigned>(length));
        bytes += text;
    }

    std::string bytes;
};

// A type of its own lets ReadSaveRecord catch malformed input alone; other exceptions, such as a
// failed allocation, pass through.
struct BadRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void RequireOfRecord(bool condition, const char* failure) {
    if (!condition) {
        throw BadRecord(failure);
    }
}

// Walks forward through bytes that it does not own. Every read goes through Take, which checks the
// remaining size, and the views returned by String stay valid only as long as the caller's bytes.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : rest(bytes) {}

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1).front()); }
    std::size_t RestSize() const { return rest.size(); }
    // The cast accepts any byte, since the enum has a fixed underlying type. An unknown tag simply
    // fails the comparison at the caller.
    RecordTag Tag() { return static_cast<RecordTag>(Byte()); }

    int Int() {
        std::uint32_t value = 0;
        for (unsigned shift = 0; shift < 32; shift += 8) {
            value |= std::uint32_t{Byte()} << shift;
        }
        return static_cast<int>(value);
    }

    std::string_view String() {
        std::uint64_t length = 0;
        for (unsigned index = 0; index < maxLengthBytes; ++index) {
            const std::uint8_t byte = Byte();
            // Reverses the writer's split: 172 and 2 give 44 + 2 * 128 = 300. Five bytes carry up
            // to 35 bits, hence the 64-bit sum; a length beyond the remaining bytes is refused by
            // Take.
            length |= std::uint64_t{byte & ~moreLengthBytes} << (index * lengthBitsPerByte);
            if ((byte & moreLengthBytes) == 0) {
                return Take(length);
            }
        }
        throw BadRecord("the length of a text does not end");
    }

private:
    std::string_view Take(std::uint64_t count) {
        // The check must come first: substr would silently shorten the view, and remove_prefix
        // past the end is undefined.
        RequireOfRecord(count <= rest.size(), "the file ends too early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::string_view rest;
};

/// Reads everything that comes before the members' values.
void ReadDescription(RecordReader& reader) {
    RequireOfRecord(reader.Tag() == RecordTag::Header, "the header is missing");
    const int root = reader.Int();
    // Read only to move past it; any value is accepted.
    reader.Int();
    RequireOfRecord(reader.Int() == formatMajorVersion, "the format's version is unknown");
    RequireOfRecord(reader.Int() == formatMinorVersion, "the format's version is unknown");

    RequireOfRecord(reader.Tag() == RecordTag::Library, "the library record is missing");
    const int library = reader.Int();
    // The library's name is not compared, so a file that names another version of it still loads.
    reader.String();

    constexpr const char* foreign = "the file holds another kind of record";
    RequireOfRecord(reader.Tag() == RecordTag::Class, foreign);
    // The ids need not equal the writer's constants. The class must only repeat the root id from
    // the header and, at its end, the id of the library record.
    RequireOfRecord(reader.Int() == root, foreign);
    RequireOfRecord(reader.String() == saveClassName, foreign);
    RequireOfRecord(reader.Int() == static_cast<int>(saveMemberNames.size()), foreign);
    for (const std::string_view name : saveMemberNames) {
        RequireOfRecord(reader.String() == name, foreign);
    }
    for (const std::uint8_t type : saveMemberTypes) {
        RequireOfRecord(reader.Byte() == type, foreign);
    }
    RequireOfRecord(reader.Int() == library, foreign);
}

OculusCloudStorage2SaveData ReadMembers(RecordReader& reader) {
    OculusCloudStorage2SaveData record;
    record.Experience = reader.Int();
    record.Gold = reader.Int();
    const RecordTag equipment = reader.Tag();
    // A null tag has nothing after it and leaves Equipment without a value, whereas a string tag
    // is followed by an object id and the text, which may be empty.
    if (equipment != RecordTag::Null) {
        RequireOfRecord(equipment == RecordTag::String, "the equipment is not a text");
        reader.Int();
        record.Equipment = reader.String();
    }
    RequireOfRecord(reader.Tag() == RecordTag::End, "the end mark is missing");
    return record;
}

} // namespace

std::string WriteSaveRecord(const OculusCloudStorage2SaveData& record) {
    RecordWriter writer;
    writer.Tag(RecordTag::Header);
    writer.Int(rootObjectId);
    writer.Int(noHeaderId);
    writer.Int(formatMajorVersion);
    writer.Int(formatMinorVersion);

    writer.Tag(RecordTag::Library);
    writer.Int(libraryId);
    writer.String(saveLibraryName);

    writer.Tag(RecordTag::Class);
    writer.Int(rootObjectId);
    writer.String(saveClassName);
    writer.Int(static_cast<int>(saveMemberNames.size()));
    for (const std::string_view name : saveMemberNames) {
        writer.String(name);
    }
    for (const std::uint8_t type : saveMemberTypes) {
        writer.Byte(type);
    }
    writer.Int(libraryId);

    writer.Int(record.Experience);
    writer.Int(record.Gold);
    if (record.Equipment) {
        writer.Tag(RecordTag::String);
        writer.Int(equipmentObjectId);
        writer.String(*record.Equipment);
    } else {
        writer.Tag(RecordTag::Null);
    }
    writer.Tag(RecordTag::End);
    // A member is not moved implicitly on return, so without the move the whole buffer would be
    // copied.
    return std::move(writer.bytes);
}

SaveReadResult ReadSaveRecord(std::string_view bytes) {
    try {
        RequireOfRecord(bytes.size() <= maxSaveFileSize, "the file is too large");
        RecordReader reader(bytes);
        ReadDescription(reader);
        OculusCloudStorage2SaveData record = ReadMembers(reader);
        // Bytes after the end mark do not make the record fail; their number is passed on for the
        // caller to judge.
        return {std::move(record), {}, reader.RestSize()};
    } catch (const BadRecord& bad) {
        return {std::nullopt, bad.what()};
    }
}

} // namespace Halvesk
