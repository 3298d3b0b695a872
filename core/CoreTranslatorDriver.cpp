#include "core/CoreTranslatorDriver.h"

#include "core/Logger.h"
#include "core/Utf8String.h"

#include <boost/locale/generator.hpp>
#include <boost/locale/localization_backend.hpp>
#include <boost/locale/message.hpp>

#include <ostream>
#include <stdexcept>

std::locale CreateTranslationLocale(const LocaleId& id) {
    const std::string language = Utf8String::ToLower(LocaleId::LanguageCodeText(id.language));
    const std::string country = Utf8String::ToUpper(LocaleId::CountryCodeText(id.country));

    boost::locale::localization_backend_manager backends = boost::locale::localization_backend_manager::global();
    backends.select("icu");
    boost::locale::generator gen(backends);
    gen.add_messages_path("./translations");
    gen.add_messages_domain("pxtr_" + language + "_" + country);

    // Without a language the name would read as plain ASCII and case mapping
    // would drop every non-ASCII character; keep UTF-8 in that case.
    std::string name = language.empty() ? std::string("C") : language;
    if (!language.empty() && !country.empty()) name += "_" + country;
    name += ".UTF-8";
    try {
        return gen(name);
    } catch (const std::exception& e) {
        // A damaged catalogue counts as a missing one: texts stay untranslated.
        GlobalLog << vq::Log::WARNING << "Unable to read the translation catalogue for " << name << ": " << e.what()
                  << std::endl;
    }
    boost::locale::generator plain(backends);
    return plain(name);
}

CoreTranslatorDriver::CoreTranslatorDriver(const LocaleId& id) : id_(id), locale_(CreateTranslationLocale(id)) {}

std::string CoreTranslatorDriver::Translate(const std::string& context, const std::string& text, int n) const {
    const std::string lookupContext = context + "|";
    if (n < 0) return boost::locale::translate(lookupContext, text).str(locale_);
    return boost::locale::translate(lookupContext, text, text, n).str(locale_);
}
