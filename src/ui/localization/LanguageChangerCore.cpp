/*
 * Defines the core string fields, fills them from a translation, and keeps a single language
 * changer alive. An object that cannot claim the instance destroys itself, so a scene may hold its
 * own changer without replacing the first.
 */
#include "ui/localization/LanguageChangerCore.h"

#include "ui/localization/LocalizedStringsCore.h"
#include "ui/localization/Translation.h"

namespace Halvesk {

#define HALVESK_DEFINE_TEXT(name) std::string LocalizedStringsCore::name;
HALVESK_CORE_TEXTS(HALVESK_DEFINE_TEXT)
#undef HALVESK_DEFINE_TEXT

namespace {

void CopyCoreText(std::string& field, std::string_view name, const TranslationCore& translation) {
    // Compared by address, not by text: two fields can hold equal strings, but each has its own
    // address. This field and lbYes are stored under keys that differ from their names.
    if (&field == &LocalizedStringsCore::btClose) {
        field = translation["btCancel"];
    } else if (&field == &LocalizedStringsCore::lbYes) {
        field = translation["bYes"];
    } else if (&field != &LocalizedStringsCore::txtTeleportIndicator) { // That one comes with the game's table.
        field = translation[name];
    }
}

} // namespace

void LanguageChangerCore::Awake() {
    if (TryClaimInstance()) {
        Scenes::MakePersistent(Object());
    } else {
        Object().Destroy();
    }
}

void LanguageChangerCore::TranslateCore(const TranslationCore& translation) {
#define HALVESK_COPY_TEXT(name) CopyCoreText(LocalizedStringsCore::name, #name, translation);
    HALVESK_CORE_TEXTS(HALVESK_COPY_TEXT)
#undef HALVESK_COPY_TEXT
}

} // namespace Halvesk
