#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

/// Integers, floats and texts under text keys. Every write is appended to a journal at once, so there is nothing
/// to save, a crash loses nothing, and no frame waits for the disk.
namespace Halvesk::Preferences {

using Value = std::variant<int, float, std::string>;
using Table = std::map<std::string, Value, std::less<>>;

/// Loads the file and writes to it from now on. A damaged one is kept aside, and the store starts empty.
void Open(const std::filesystem::path& file);
/// Empties the store and leaves its file alone. Without a file, values are kept in memory.
void Close();

bool Has(std::string_view key);
/// A key that is missing, or holds another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
const Table& All();

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

} // namespace Halvesk::Preferences
