// Colour texts of project files and settings: lists "[r,g,b,a]", hex forms
// and names; what the writers write for the colour read reads back.

#include "fuzz/FuzzTarget.h"

#include "math/Color.h"

#include <cmath>

namespace {

bool Finite(const Color& c)
{
  return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

} // namespace

PX_FUZZ_TARGET(data, size)
{
  const std::string_view text = px::fuzz::AsText(data, size);
  const Color fallback(0.25f, 0.5f, 0.75f, 1.0f);
  const Color listed = ColorFromListText(text, fallback);
  const std::string written = ColorToListText(listed, 6);
  const Color again = ColorFromListText(written, fallback);
  if (Finite(listed) && std::fabs(listed.r) < 1e6f && std::fabs(listed.g) < 1e6f && std::fabs(listed.b) < 1e6f &&
      std::fabs(listed.a) < 1e6f) {
    px::fuzz::Require(std::fabs(again.r - listed.r) <= 1e-6f && std::fabs(again.g - listed.g) <= 1e-6f &&
                          std::fabs(again.b - listed.b) <= 1e-6f && std::fabs(again.a - listed.a) <= 1e-6f,
                      "a colour's list text reads back within its six decimals");
  }
  (void)listed.GetName();
  (void)listed.ToHexText();
  (void)listed.ToHexTextWithAlpha();

  if (Color::IsHexText(text)) {
    const Color hex = Color::FromHexText(text);
    const bool withAlpha = text.size() > 7;
    const Color back = Color::FromHexText(withAlpha ? hex.ToHexTextWithAlpha() : hex.ToHexText());
    px::fuzz::Require(back == hex, "a hex colour's hex text reads back");
  } else {
    (void)Color::FromHexText(text);
  }
  const int index = Color::GetNamedColorIndex(text);
  (void)Color::GetNamedColorName(index);
  (void)Color::FromName(text);
  (void)Color::GetNamedColorIndexOf(listed);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  out.push_back(ColorToListText(Color(0.0f, 0.5f, 1.0f, 1.0f), 6));
  out.push_back(ColorToListText(Color(-0.0f, 2.0f, 0.25f, 0.5f), 3));
  out.push_back(Color::Orange().ToHexText());
  out.push_back(Color::Teal().ToHexTextWithAlpha());
  out.push_back(Color::GetNamedColorName(Color::GetNamedColorIndexOf(Color::Violet())));
  out.push_back("Light Grey");
  out.push_back("(1, 0.5)");
}
