#pragma once

namespace Halvesk {

/// Brings the level's captions up to date with the string tables.
class LocalizationController {
public:
    /// Runs every ILocalizable of the level, inactive ones too. Additive scenes and persistent objects are left alone.
    static void CallAllLocalizers();
};

} // namespace Halvesk
