// Number and text lists ("[1, 2.5, 3]", nested brackets) and the single
// value readers and checks of text cells and XML values. The first byte
// picks the list separator.

#include "fuzz/FuzzTarget.h"

#include "core/StringUtils.h"
#include "core/TextValues.h"

#include <string>
#include <vector>

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input in(data, size);
  static const char kSeparators[] = {',', ';', ':', ' ', '|'};
  const char separator = kSeparators[in.Byte() % 5];
  const std::string_view text = in.Rest();

  std::vector<double> numbers;
  ParseNumberList(text, separator, -1.0, numbers);
  std::vector<std::string> texts;
  ParseStringList(text, separator, "x", texts);
  px::fuzz::Require(numbers.size() == texts.size(), "both list readers find the same elements");
  // Every element that is itself a list reads as one.
  for (const std::string& element : texts) {
    std::vector<double> inner;
    ParseNumberList(element, ',', 0.0, inner);
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t match = FindMatchingBracket(text, i);
    px::fuzz::Require(match == std::string_view::npos || (match > i && match < text.size()),
                      "a matching bracket lies after its opener inside the text");
  }
  (void)FindMatchingBracket(text, std::string_view::npos);

  (void)FromString<float>(text, -1.0f);
  (void)FromString<double>(text, -1.0);
  (void)FromString<int>(text, -1);
  (void)StoiOr(text, -1);
  (void)TextToBool(text, false);
  (void)IsNameText(text);
  (void)IsSpacedNameText(text);
  (void)IsIntegerText(text);
  (void)IsRealText(text);
  (void)IsTrueText(text);
  (void)IsFalseText(text);
  (void)IsBoolWord(text);
  (void)IsBoolText(text);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  // Lists as the writers write them: numbers and nested lists.
  out.push_back(std::string(1, '\0') + "[" + ToString<double>(1.5) + "," + ToString<double>(-2.25e-7) + "," +
                ToString<float>(1e7f) + "]");
  out.push_back(std::string(1, '\0') + "[(1,2),(3,4)] [5]");
  out.push_back(std::string(1, '\x01') + "a; b ;; c");
  out.push_back(std::string(1, '\x02') + "01:30:15.5");
  out.push_back(std::string(1, '\0') + ToString<bool>(true) + "," + ToString<int>(-2147483647 - 1));
}
