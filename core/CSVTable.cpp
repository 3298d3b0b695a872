#include "core/CSVTable.h"

#include "core/CSVStream.h"
#include "core/StringUtils.h"
#include "core/TextValues.h"

namespace csv {

namespace {

const CSVRow& EmptyRow() {
    static const CSVRow row;
    return row;
}

const std::string& EmptyText() {
    static const std::string text;
    return text;
}

}  // namespace

CSVTable::CSVTable() = default;

CSVTable::CSVTable(char separator) : separator_(separator) {}

CSVTable::~CSVTable() = default;

void CSVTable::Clear() {
    rows_.clear();
    invalid_ = false;
    header_ = CSVRow();
    readFailed_ = false;
    readError_.clear();
    readErrorLine_ = -1;
}

bool CSVTable::ReadFile(const std::string& path) {
    Clear();
    ReadCSVStream reader;
    const bool opened = reader.OpenFile(path);
    return ReadFrom(reader, opened);
}

bool CSVTable::ReadString(const std::string& text) {
    Clear();
    ReadCSVStream reader;
    const bool opened = reader.OpenText(text);
    return ReadFrom(reader, opened);
}

bool CSVTable::ReadFrom(ReadCSVStream& reader, bool opened) {
    if (!opened || !reader.IsOpen()) {
        invalid_ = true;
        readFailed_ = true;
        return false;
    }
    invalid_ = false;

    // A line that cannot be split stops the read; what was read before stays.
    const auto fail = [&] {
        invalid_ = true;
        readFailed_ = true;
        readError_ = reader.GetError();
        readErrorLine_ = reader.GetLineNumber();
        return false;
    };

    if (hasHeader_) {
        header_.lineNumber = reader.ReadRow(header_.cells, separator_);
        if (!reader.GetError().empty()) return fail();
    }
    while (!reader.AtEnd()) {
        CSVRow row;
        row.lineNumber = reader.ReadRow(row.cells, separator_);
        if (!reader.GetError().empty()) return fail();
        if (row.lineNumber == -1) break;
        while (!row.cells.empty() && row.cells.back().empty()) row.cells.pop_back();
        rows_.push_back(std::move(row));
    }
    if (reader.HasReadFailure()) {
        invalid_ = true;
        readFailed_ = true;
        readError_ = "read error";
        readErrorLine_ = reader.GetLineNumber() + 1;
        return false;
    }
    hasBOM_ = reader.HasBOM();
    return !invalid_;
}

void CSVTable::CreateHeader() {}

bool CSVTable::IsValid() { return !invalid_; }

void CSVTable::AddHeaderColumn(const std::string& text) {
    header_.cells.push_back(text);
    hasHeader_ = true;
    if (header_.lineNumber < 0) header_.lineNumber = 1;
}

const CSVRow& CSVTable::GetRow(int row) const {
    if (row < 0 || row >= GetRowCount()) return EmptyRow();
    return rows_[static_cast<std::size_t>(row)];
}

const std::string& CSVTable::GetCell(int row, int column) const {
    const CSVRow& r = GetRow(row);
    if (column < 0 || column >= static_cast<int>(r.cells.size())) return EmptyText();
    return r.cells[static_cast<std::size_t>(column)];
}

std::string* CSVTable::FindCell(int row, int column) {
    if (row < 0 || row >= GetRowCount()) return nullptr;
    auto& cells = rows_[static_cast<std::size_t>(row)].cells;
    if (column < 0 || column >= static_cast<int>(cells.size())) return nullptr;
    return &cells[static_cast<std::size_t>(column)];
}

bool CSVTable::HasCell(int row, int column) const {
    const CSVRow& r = GetRow(row);
    return column >= 0 && column < static_cast<int>(r.cells.size());
}

bool CSVTable::IsCellEmpty(int row, int column) const { return GetCell(row, column).empty(); }

std::string CSVTable::GetString(int row, int column, const std::string& fallback) const {
    return HasCell(row, column) ? GetCell(row, column) : fallback;
}

int CSVTable::GetInt(int row, int column, int fallback) const {
    return HasCell(row, column) ? FromString<int>(GetCell(row, column), fallback) : fallback;
}

float CSVTable::GetFloat(int row, int column, float fallback) const {
    return HasCell(row, column) ? FromString<float>(GetCell(row, column), fallback) : fallback;
}

bool CSVTable::GetBool(int row, int column, bool fallback) const {
    if (!HasCell(row, column)) return fallback;
    const std::string& cell = GetCell(row, column);
    if (IsTrueText(cell)) return true;
    if (IsFalseText(cell)) return false;
    return fallback;
}

int CSVTable::GetTime(int row, int column, int defaultSeconds) const {
    return HasCell(row, column) ? TextToTime(GetCell(row, column), defaultSeconds) : defaultSeconds;
}

std::string CSVTable::GetLineNumberText(int row) const { return ToString<int>(GetRow(row).lineNumber); }

#define PX_CSV_CELL_CHECK(Name, Check)                                      \
    bool CSVTable::Name(int row, int column) const {                        \
        return HasCell(row, column) && Check(GetCell(row, column));         \
    }
PX_CSV_CELL_CHECK(IsNameCell, IsNameText)
PX_CSV_CELL_CHECK(IsSpacedNameCell, IsSpacedNameText)
PX_CSV_CELL_CHECK(IsIntegerCell, IsIntegerText)
PX_CSV_CELL_CHECK(IsRealCell, IsRealText)
PX_CSV_CELL_CHECK(IsTimeCell, IsTimeText)
PX_CSV_CELL_CHECK(IsBoolCell, IsBoolText)
PX_CSV_CELL_CHECK(IsBoolWordCell, IsBoolWord)
PX_CSV_CELL_CHECK(IsTrueCell, IsTrueText)
PX_CSV_CELL_CHECK(IsFalseCell, IsFalseText)
PX_CSV_CELL_CHECK(IsTrueWordCell, IsTrueWord)
PX_CSV_CELL_CHECK(IsFalseWordCell, IsFalseWord)
#undef PX_CSV_CELL_CHECK

void CSVTable::SetCell(int row, int column, const std::string& text) {
    if (std::string* cell = FindCell(row, column)) *cell = text;
}

void CSVTable::SetBool(int row, int column, bool value) { SetCell(row, column, value ? "1" : "0"); }

void CSVTable::SetInt(int row, int column, int value) { SetCell(row, column, ToString<int>(value)); }

void CSVTable::SetFloat(int row, int column, float value) { SetCell(row, column, ToString<float>(value)); }

void CSVTable::SetTime(int row, int column, int seconds) {
    const int hours = seconds / 3600;
    const int minutes = (seconds - hours * 3600) / 60;
    const int rest = seconds - hours * 3600 - minutes * 60;
    SetCell(row, column, FormatTime(hours, minutes, rest));
}

void CSVTable::SetRowError(int row, const std::string& message) {
    if (row < 0 || row >= GetRowCount()) return;
    CSVRow& r = rows_[static_cast<std::size_t>(row)];
    r.hasError = true;
    r.errorText = message;
    invalid_ = true;
}

void CSVTable::SetHeaderError(const std::string& message) {
    header_.hasError = true;
    header_.errorText = message;
    invalid_ = true;
}

void CSVTable::ClearRowError(int row) {
    if (row < 0 || row >= GetRowCount()) return;
    CSVRow& r = rows_[static_cast<std::size_t>(row)];
    r.hasError = false;
    r.errorText.clear();
}

void CSVTable::ClearErrors() {
    for (CSVRow& r : rows_) {
        r.hasError = false;
        r.errorText.clear();
    }
    invalid_ = readFailed_;
}

bool CSVTable::WriteFile(const std::string& path) const {
    WriteCSVStream writer;
    if (!writer.OpenFile(path, hasBOM_)) return false;
    const bool written = WriteToStream(&writer);
    return writer.Close() && written;
}

bool CSVTable::WriteString(std::string& out) const {
    WriteCSVStream writer;
    writer.OpenString(&out, hasBOM_);
    return WriteToStream(&writer);
}

bool CSVTable::WriteToStream(WriteCSVStream* writer) const {
    if (writer == nullptr) return false;
    static const std::vector<std::string> kEmptyRow;
    bool ok = true;
    int line = 1;
    // Blank lines stand in for the comments and blank lines that were read,
    // so every row lands on the line it came from.
    const auto writeAt = [&](const CSVRow& row) {
        while (line < row.lineNumber) {
            ok = writer->WriteRow(kEmptyRow, separator_, true) && ok;
            ++line;
        }
        ok = writer->WriteRow(row.cells, separator_, true) && ok;
        ++line;
    };
    if (hasHeader_ && header_.lineNumber >= 0) writeAt(header_);
    for (const CSVRow& row : rows_) writeAt(row);
    return ok;
}

}  // namespace csv
