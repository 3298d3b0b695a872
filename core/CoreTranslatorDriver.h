#pragma once

#include "core/LocaleId.h"
#include "core/Translator.h"

#include <locale>

// The locale of a LocaleId with its translation catalogues: GNU gettext files
// under "./translations" (relative to the working folder) in the domain
// "pxtr_<language>_<COUNTRY>".
std::locale CreateTranslationLocale(const LocaleId& id);

// Looks texts up in the gettext catalogues of the locale made at construction.
// Catalogue contexts are the program's context followed by "|".
class CoreTranslatorDriver : public Translator::TranslatorDriver {
public:
    explicit CoreTranslatorDriver(const LocaleId& id);

    std::string Translate(const std::string& context, const std::string& text, int n) const override;
    LocaleId GetLocaleId() const override { return id_; }
    // Stores the id only: the locale made at construction stays in use.
    void SetLocaleId(const LocaleId& id) override { id_ = id; }

private:
    LocaleId id_;
    std::locale locale_;
};
