#pragma once

#include "core/LocaleId.h"
#include "core/Utf8View.h"

#include <memory>
#include <string>
#include <string_view>

// Translation of user-visible texts through one process-wide driver. Without
// a driver the source text is used. "%n" in a source text is filled with the
// count; "%1"-style placeholders are left for FormatArg.
namespace Translator {

// The context used when a caller passes an empty one.
inline constexpr std::string_view DefaultContext = "ctxDefault";

class TranslatorDriver {
public:
    virtual ~TranslatorDriver() = default;
    // The translation of text in context, or text itself when there is none.
    // n < 0 asks for the singular entry, otherwise the plural form for n.
    virtual std::string Translate(const std::string& context, const std::string& text, int n) const = 0;
    virtual LocaleId GetLocaleId() const = 0;
    virtual void SetLocaleId(const LocaleId& id) = 0;
};

std::string Translate(Utf8View context, Utf8View text, int n = -1);
std::string TranslateString(const std::string& context, const std::string& text, int n);
// Every "%n" becomes the decimal count.
std::string ReplaceCountPlaceholder(const std::string& text, int n);

// Replaces the installed driver (the old one is deleted); null uninstalls.
// Install once at start-up: not safe against concurrent translation.
void SetDriver(std::unique_ptr<TranslatorDriver> driver);
// The installed driver's locale, or (0, 0) without a driver.
LocaleId GetLocaleId();

}  // namespace Translator
