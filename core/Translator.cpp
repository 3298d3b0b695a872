#include "core/Translator.h"

#include "core/StringUtils.h"

namespace Translator {

namespace {

std::unique_ptr<TranslatorDriver>& Driver() {
    static std::unique_ptr<TranslatorDriver> driver;
    return driver;
}

}  // namespace

std::string Translate(Utf8View context, Utf8View text, int n) {
    return TranslateString(context.str(), text.str(), n);
}

std::string TranslateString(const std::string& context, const std::string& text, int n) {
    const TranslatorDriver* driver = Driver().get();
    if (driver == nullptr) return n < 0 ? text : ReplaceCountPlaceholder(text, n);
    std::string answer = driver->Translate(context.empty() ? std::string(DefaultContext) : context, text, n);
    // A translated text is taken as the catalogue has it; the count is only
    // filled into the untranslated source.
    if (n >= 0 && answer == text) return ReplaceCountPlaceholder(answer, n);
    return answer;
}

std::string ReplaceCountPlaceholder(const std::string& text, int n) {
    return ReplaceText(text, "%n", ToString<int>(n));
}

void SetDriver(std::unique_ptr<TranslatorDriver> driver) { Driver() = std::move(driver); }

LocaleId GetLocaleId() {
    const TranslatorDriver* driver = Driver().get();
    return driver ? driver->GetLocaleId() : LocaleId();
}

}  // namespace Translator
