#pragma once

#include "platform/scene/SceneService.h"

#include <string_view>

namespace Halvesk {

struct TranslationCore;

/// Fills the string tables with one language. The process has one, which outlives scene loads.
class LanguageChangerCore : public Component, public SceneService<LanguageChangerCore> {
public:
    virtual const TranslationCore& translationCoreEn() const = 0;
    virtual const TranslationCore& translationCoreKr() const = 0;
    virtual const TranslationCore& translationCoreZh() const = 0;

    /// Takes a Language's name; any other text means English. Every localizer of the level has run when it returns.
    virtual void ChangeLanguage(std::string_view lang) = 0;

protected:
    static void TranslateCore(const TranslationCore& translation);

private:
    void Awake() override;
};

} // namespace Halvesk
