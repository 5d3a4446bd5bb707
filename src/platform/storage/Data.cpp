/*
 * Reads JSON files and hands out typed values, throwing a FatalError with the origin and path of a
 * value that does not fit. Load passes a file's text to Parse, and each Data taken from the result
 * shares ownership of the one Document, which keeps the plain node pointers valid. CheckAllFiles
 * runs the readers that DataCheck objects have registered, then parses the JSON files that none of
 * them loaded.
 */
#include "platform/storage/Data.h"

#include "platform/storage/Files.h"
#include "platform/system/FatalError.h"
#include "platform/system/Strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <set>

namespace Halvesk {
namespace {

using Json = nlohmann::ordered_json;

const Json& JsonAt(const void* node) {
    return *static_cast<const Json*>(node);
}

std::string FieldPath(const std::string& path, std::string_view field) {
    // An empty path stands for the root and takes no dot: "size" below the root gives size, and
    // "x" below that gives size.x.
    return fmt::format("{}{}{}", path, path.empty() ? "" : ".", field);
}

template <class Number>
std::string RangeText(std::string_view kind, Number low, Number high, Number highest) {
    // An upper limit that excludes nothing is left out: 1 to the highest gives "of at least 1",
    // while 1 to 5 gives "from 1 to 5".
    return high == highest ? fmt::format("{} of at least {}", kind, low)
                           : fmt::format("{} from {} to {}", kind, low, high);
}

std::vector<void (*)()>& Checks() {
    // Created at first use, so that a DataCheck with static lifetime can add to it before the
    // globals of this file are set up.
    static std::vector<void (*)()> checks;
    return checks;
}

/// The files that Load read while the checks ran, or nothing outside them.
std::optional<std::set<std::string>>& FilesReadByChecks() {
    static std::optional<std::set<std::string>> files;
    return files;
}

} // namespace

struct Data::Document {
    std::string origin;
    Json root;
};

Data::Data(std::shared_ptr<const Document> document, const void* node, std::string path)
    : document(std::move(document)), node(node), path(std::move(path)) {}

Data Data::Load(std::string_view file) {
    const std::filesystem::path fullPath = Folders::Current().assets / file;
    const std::optional<std::string> json = Files::Read(fullPath);
    if (!json) {
        throw FatalError(fmt::format("cannot read the data file {}", fullPath.string()));
    }
    if (FilesReadByChecks()) {
        // Normalised, so that a/../b.json counts as b.json and matches the relative paths that
        // CheckAllFiles compares.
        FilesReadByChecks()->insert(std::filesystem::path(file).lexically_normal().string());
    }
    return Parse(*json, fmt::format("data/{}", file));
}

Data Data::Parse(std::string_view json, std::string origin) {
    try {
        // The origin is copied, not moved, because the handler below still needs it.
        const auto document = std::make_shared<Document>(Document{origin, Json::parse(json)});
        return {document, &document->root, ""};
    } catch (const Json::exception& error) {
        // What the parser last read may be any bytes at all.
        std::string_view reason = error.what();
        // Drops the library's bracketed error id with the space after it. The cut at "; last read"
        // keeps the whole text if those words are absent, since find then gives npos.
        reason = reason.substr(reason.find(']') + 2);
        throw FatalError(fmt::format("{}: {}", origin, Printable(reason.substr(0, reason.find("; last read")))));
    }
}

std::vector<std::string> Data::FilesIn(std::string_view folder) {
    const std::filesystem::path fullPath = Folders::Current().assets / folder;
    std::error_code error;
    std::vector<std::string> files;
    // If the folder cannot be opened, the iterator equals the end at once, and the error is
    // reported after the loop.
    for (const auto& entry : std::filesystem::directory_iterator(fullPath, error)) {
        if (entry.path().extension() == ".json") {
            files.push_back(std::filesystem::path(folder) / entry.path().filename());
        }
    }
    if (error) {
        throw FatalError(fmt::format("cannot read the data folder {}: {}", fullPath.string(), error.message()));
    }
    // The order of a directory listing is unspecified, so sorting makes it the same in every run.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> Data::CheckAllFiles() {
    FilesReadByChecks().emplace();
    struct Ending {
        // Ends the recording even when a check throws, so that later loads are not noted.
        ~Ending() { FilesReadByChecks().reset(); }
    } ending;
    for (void (*const check)() : Checks()) {
        check();
    }

    const std::filesystem::path& root = Folders::Current().assets;
    std::error_code error;
    std::vector<std::string> unchecked;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
        const std::string file = entry.path().lexically_relative(root).string();
        if (entry.path().extension() == ".json" && !FilesReadByChecks()->contains(file)) {
            // Loaded only for the parsing, which throws if the file is not valid JSON.
            Load(file);
            unchecked.push_back(file);
        }
    }
    if (error) {
        throw FatalError(fmt::format("cannot read the data folder {}: {}", root.string(), error.message()));
    }
    std::ranges::sort(unchecked);
    return unchecked;
}

bool Data::Has(std::string_view field) const {
    // The library answers false for anything but an object, so operator[] on a list or a number
    // ends in Fail too.
    return JsonAt(node).contains(std::string(field));
}

Data Data::operator[](std::string_view field) const {
    if (!Has(field)) {
        Fail(fmt::format("an object with the field \"{}\"", field));
    }
    return {document, &JsonAt(node).at(std::string(field)), FieldPath(path, field)};
}

std::vector<std::pair<std::string, Data>> Data::Fields() const {
    if (!JsonAt(node).is_object()) {
        Fail("an object");
    }
    std::vector<std::pair<std::string, Data>> fields;
    for (const auto& field : JsonAt(node).items()) {
        fields.emplace_back(field.key(), Data(document, &field.value(), FieldPath(path, field.key())));
    }
    return fields;
}

std::vector<Data> Data::Items() const {
    if (!JsonAt(node).is_array()) {
        Fail("a list");
    }
    std::vector<Data> items;
    for (const Json& item : JsonAt(node)) {
        // The size is read before the push and so is the item's index: the third item of "list"
        // gets the path list[2].
        items.push_back({document, &item, fmt::format("{}[{}]", path, items.size())});
    }
    return items;
}

bool Data::Bool() const {
    if (!JsonAt(node).is_boolean()) {
        Fail("true or false");
    }
    return JsonAt(node).get<bool>();
}

int Data::Int(int low, int high) const {
    const Json& json = JsonAt(node);
    if (!json.is_number_integer()) {
        Fail("a whole number");
    }
    // Compared as doubles, which hold every int exactly. Converted to int first, 4294967297 would
    // wrap to 1 and could pass.
    if (json.get<double>() < low || json.get<double>() > high) {
        Fail(RangeText("a whole number", low, high, std::numeric_limits<int>::max()));
    }
    return json.get<int>();
}

std::int64_t Data::Int64() const {
    const Json& json = JsonAt(node);
    // The library keeps non-negative whole numbers as unsigned, and those above INT64_MAX would
    // turn negative in the conversion. Numbers too big even for that are parsed as floating point
    // and fail the first test.
    if (!json.is_number_integer() || (json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX)) {
        Fail("a whole number of 64 bits");
    }
    return json.get<std::int64_t>();
}

float Data::Float(float low, float high) const {
    const Json& json = JsonAt(node);
    // Tested as a double before narrowing, as 1e39 is a valid JSON number but too large for a
    // float.
    if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max()) {
        Fail("a number");
    }
    // Compared as floats, so that a lower limit of 0.1f accepts 0.1 from a file; as a double, 0.1
    // is slightly below 0.1f.
    if (json.get<float>() < low || json.get<float>() > high) {
        Fail(RangeText("a number", low, high, Infinity));
    }
    return json.get<float>();
}

std::string Data::String() const {
    if (!JsonAt(node).is_string()) {
        Fail("a text");
    }
    return JsonAt(node).get<std::string>();
}

Vector3 Data::Vector() const {
    const std::vector<Data> items = Items();
    if (items.size() != 3) {
        Fail("[x, y, z]");
    }
    return {items[0].Float(), items[1].Float(), items[2].Float()};
}

Color Data::Rgb() const {
    const std::string text = String();
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // Seven characters, the leading # and a parse that reaches the end leave exactly six hex
    // digits. "#12G456" stops at the G and fails.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        Fail("a colour such as \"#C08040\"");
    }
    return Color::Hex(rgb);
}

void Data::Fail(std::string_view expectation) const {
    // Always throws, and the readers above rely on that: they have no return after calling Fail.
    throw FatalError(
        fmt::format("{}: {}{}expected {}", document->origin, Printable(path), path.empty() ? "" : ": ", expectation));
}

DataCheck::DataCheck(void (*read)()) {
    // Only notes the function; nothing is read until CheckAllFiles calls it.
    Checks().push_back(read);
}

std::string JsonQuoted(std::string_view text) {
    // Invalid UTF-8 is replaced by U+FFFD, where the default handler would throw.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Halvesk
