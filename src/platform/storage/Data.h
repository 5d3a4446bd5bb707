#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/system/EnumNames.h"

#include <memory>
#include <string>
#include <vector>

namespace Halvesk {

/// A value in a JSON data file. Every reader checks what it finds, and throws a FatalError that names the file,
/// the field and what was expected: `Data::Load("spells.json")["Meteor"]["damage"].Float(0, 1000)`.
class Data {
public:
    /// `file` is relative to data/.
    static Data Load(std::string_view file);
    /// `origin` stands for the file's name in errors.
    static Data Parse(std::string_view json, std::string origin);
    /// The JSON files in a folder of data/, sorted, as Load takes them.
    static std::vector<std::string> FilesIn(std::string_view folder);
    /// Runs every DataCheck, then reads the files of data/ that none of them read, so that a damaged file stops the
    /// launch rather than a match. Gives the files that no check read.
    static std::vector<std::string> CheckAllFiles();

    bool Has(std::string_view field) const;
    Data operator[](std::string_view field) const;
    /// The fields of an object, in the file's order.
    std::vector<std::pair<std::string, Data>> Fields() const;
    /// The elements of a list.
    std::vector<Data> Items() const;

    bool Bool() const;
    int Int(int low = std::numeric_limits<int>::min(), int high = std::numeric_limits<int>::max()) const;
    std::int64_t Int64() const;
    float Float(float low = -Infinity, float high = Infinity) const;
    std::string String() const;
    /// From [x, y, z].
    Vector3 Vector() const;
    /// From "#RRGGBB".
    Color Rgb() const;

    /// From an enumerator's name.
    template <class E>
    E Enum() const {
        const std::string name = String();
        std::string names;
        for (const Enumerator<E>& enumerator : Enumerators<E>()) {
            if (enumerator.name == name) {
                return enumerator.value;
            }
            names.append(names.empty() ? "" : ", ").append(enumerator.name);
        }
        Fail("one of " + names);
    }

    /// For checks of one's own: "<file>: <field>: expected <expectation>".
    [[noreturn]] void Fail(std::string_view expectation) const;

private:
    struct Document;

    Data(std::shared_ptr<const Document> document, const void* node, std::string path);

    std::shared_ptr<const Document> document;
    const void* node; ///< The JSON library's value, which stays out of headers because it is slow to compile.
    std::string path;
};

/// Beside a reader of data files, at namespace scope: the launch runs the reader once, so that a file that the game
/// would read only in a match, or in one language, is checked whole before the first frame. A reader that keeps
/// what it read may keep it; it must need nothing but data/.
///
///     const DataCheck spellsAreChecked(ReadEverySpell);
struct DataCheck {
    explicit DataCheck(void (*read)());
};

/// The text as a JSON string, quotes and all. Bytes that are not UTF-8 become U+FFFD.
std::string JsonQuoted(std::string_view text);

} // namespace Halvesk
