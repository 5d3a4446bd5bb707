#pragma once

namespace Halvesk {

/// Stored and passed by name, never by number.
enum class Language { en, zh_cn, kr };

} // namespace Halvesk
