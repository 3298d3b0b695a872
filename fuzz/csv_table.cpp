// CSV tables (timetables, the open-source list) read from text and from a
// file, every cell read through every getter and check, then written and
// read again. The first byte picks the separator, the header setting and
// whether the text comes from a file.

#include "fuzz/FuzzTarget.h"

#include "core/CSVTable.h"

#include <fstream>
#include <string>

namespace {

void ReadEveryCell(const csv::CSVTable& table)
{
  for (int row = -1; row <= table.GetRowCount(); ++row) {
    const int columns = row >= 0 && row < table.GetRowCount()
                            ? static_cast<int>(table.GetRow(row).cells.size())
                            : 1;
    for (int column = -1; column <= columns; ++column) {
      (void)table.GetCell(row, column);
      (void)table.GetString(row, column, "x");
      (void)table.GetInt(row, column, -1);
      (void)table.GetFloat(row, column, -1.0f);
      (void)table.GetBool(row, column, false);
      (void)table.GetTime(row, column, 0);
      (void)table.IsCellEmpty(row, column);
      (void)table.IsNameCell(row, column);
      (void)table.IsSpacedNameCell(row, column);
      (void)table.IsIntegerCell(row, column);
      (void)table.IsRealCell(row, column);
      (void)table.IsTimeCell(row, column);
      (void)table.IsBoolCell(row, column);
      (void)table.IsBoolWordCell(row, column);
      (void)table.IsTrueCell(row, column);
      (void)table.IsFalseCell(row, column);
    }
    (void)table.GetLineNumberText(row);
  }
}

} // namespace

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input in(data, size);
  const std::uint8_t control = in.Byte();
  static const char kSeparators[] = {',', ';', '\t', ' '};
  csv::CSVTable table(kSeparators[control & 3]);
  table.SetHasHeader((control & 4) != 0);
  const std::string text(in.Rest());
  if (control & 8) {
    const std::string path = px::fuzz::TempPath("in.csv");
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << text;
    }
    table.ReadFile(path);
  } else {
    table.ReadString(text);
  }
  (void)table.IsValid();
  (void)table.GetReadError();
  ReadEveryCell(table);
  if (table.GetRowCount() > 0) {
    table.SetCell(0, 0, "a,\"b\"\\c\nd");
    table.SetTime(0, 1, -3700);
    table.SetFloat(0, 2, 1.5f);
    table.SetRowError(0, "bad row");
  }
  std::string written;
  table.WriteString(written);
  csv::CSVTable again(table.GetSeparator());
  again.SetHasHeader(table.HasHeader());
  again.ReadString(written);
  ReadEveryCell(again);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  // Tables as the writer writes them, cells needing escapes included.
  const char* texts[] = {
      "Name,Time,Count,Active\nGate A,08:30:00,12,yes\n\"Gate, B\",-00:01:30,1e3,0\n# note\n,,,\n",
      "Event;Start;Duration\nArrival;1:30;90m\nDeparture;\\\\server\\share;1.5h\n",
  };
  const std::uint8_t controls[] = {4, 5 | 8};
  for (int i = 0; i < 2; ++i) {
    const char separator = i == 0 ? ',' : ';';
    csv::CSVTable table(separator);
    table.ReadString(texts[i]);
    std::string written;
    table.WriteString(written);
    out.push_back(std::string(1, static_cast<char>(controls[i])) + written);
  }
}
