// Locale settings files: read from their bytes; a file that reads is written
// again and must read back to the same locale.

#include "fuzz/FuzzTarget.h"

#include "app/LocaleSettings.h"

PX_FUZZ_TARGET(data, size)
{
  LocaleId locale(-1, -1);
  if (!LocaleSettings::S_Parse(px::fuzz::AsText(data, size), locale)) {
    if (locale != LocaleId(-1, -1)) __builtin_trap();  // a failed read changes nothing
    return 0;
  }
  if (locale.language == 0) __builtin_trap();  // English / United States at least
  const std::string saved = LocaleSettings::S_Format(locale);
  LocaleId again;
  if (!LocaleSettings::S_Parse(saved, again) || again != locale) __builtin_trap();
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  for (const LocaleId& locale : {LocaleId(1, 2), LocaleId(2, 4), LocaleId(2, 0), LocaleId(3, 3), LocaleId(1, 1)}) {
    out.push_back(LocaleSettings::S_Format(locale));
  }
  out.push_back("[settings]\nlanguagecode=ZH\ncountrycode=cn\n");
  out.push_back("[Other]\nLanguageCode = zh\n\n[Settings]\n; comment\nLanguageCode = fr\nCountryCode = CA\n");
}
