// Time-range sets read from project XML (one "TimeRangeN" group per range),
// then combined, written and read again; also each range's own text form.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "math/TimeRange.h"
#include "math/TimeRangeSet.h"

#include <climits>

PX_FUZZ_TARGET(data, size)
{
  xml::Document doc;
  const xml::Group* root = px::fuzz::LoadRoot(doc, px::fuzz::AsText(data, size));
  if (root == nullptr) return 0;
  TimeRangeSet set;
  if (!set.ReadXml(root)) return 0;

  xml::Group written("Times");
  set.WriteXml(&written);
  TimeRangeSet again;
  px::fuzz::Require(again.ReadXml(&written), "a written set reads back");
  px::fuzz::Require(again == set, "a written set reads back the same");

  for (const TimeRange& range : set.GetRanges()) {
    const std::string text = range.ToString();
    (void)TimeRange::FromString(text, TimeRange::S_GetInvalid());
    (void)set.Contains(range.GetStart());
  }
  (void)set.GetExtent();
  (void)set.IsBounded();
  (void)set.Contains(0);
  TimeRangeSet changed = set;
  changed.Complement();
  changed.Add(TimeRange(-5, 5));
  changed.Intersect(set);
  changed.Offset(INT_MAX);
  changed.Offset(INT_MIN);
  changed.ClearStart();
  changed.ClearEnd();
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  TimeRangeSet set;
  set.Add(TimeRange(0, 3600));
  set.Add(TimeRange(7200));
  set.Add(TimeRange(10000, 10005));
  out.push_back(px::fuzz::SavedDocument([&](xml::Group& root) { set.WriteXml(&root); }));
  TimeRangeSet open = TimeRangeSet::ComplementOf(TimeRange(-60, 60));
  out.push_back(px::fuzz::SavedDocument([&](xml::Group& root) { open.WriteXml(&root); }));
  out.push_back(px::fuzz::SavedDocument([&](xml::Group& root) { TimeRangeSet::S_GetUnbounded().WriteXml(&root); }));
}
