#pragma once

#include <string>
#include <vector>

namespace csv {

class ReadCSVStream;
class WriteCSVStream;

// One record: its cells in column order (UTF-8, trimmed as read), an error
// recorded against it, and the physical line it was read from (-1 if none).
struct CSVRow {
    std::vector<std::string> cells;
    bool hasError = false;
    std::string errorText;
    int lineNumber = -1;
};

// A small delimited text file held in memory, with an optional header row.
// Rows remember their line, so a table read and written back keeps every row
// on its line. Missing rows and cells are never an error: getters give their
// default, checks give false and setters do nothing.
class CSVTable {
public:
    CSVTable();
    explicit CSVTable(char separator);
    virtual ~CSVTable();

    // Removes rows, header cells and errors; the settings stay.
    virtual void Clear();
    // True when the table was read and is valid. A line that cannot be split
    // (a bad escape) ends the read: the rows before it stay, the table is
    // invalid and GetReadError()/GetReadErrorLine() tell what and where.
    virtual bool ReadFile(const std::string& path);
    virtual bool ReadString(const std::string& text);
    // Puts the table kind's fixed columns into the header; none here.
    virtual void CreateHeader();
    virtual bool IsValid();

    void AddHeaderColumn(const std::string& text);

    const CSVRow& GetRow(int row) const;
    int GetRowCount() const { return static_cast<int>(rows_.size()); }
    const CSVRow& GetHeader() const { return header_; }
    bool HasHeader() const { return hasHeader_; }
    void SetHasHeader(bool hasHeader) { hasHeader_ = hasHeader; }
    char GetSeparator() const { return separator_; }
    void SetSeparator(char separator) { separator_ = separator; }
    double GetSumTolerance() const { return sumTolerance_; }
    void SetSumTolerance(double tolerance) { sumTolerance_ = tolerance; }
    bool HasBOM() const { return hasBOM_; }
    void SetHasBOM(bool hasBOM) { hasBOM_ = hasBOM; }
    bool IsInvalid() const { return invalid_; }
    // Why the last read failed part-way, and on which line; empty and -1 otherwise.
    const std::string& GetReadError() const { return readError_; }
    int GetReadErrorLine() const { return readErrorLine_; }

    const std::string& GetCell(int row, int column) const;
    std::string GetString(int row, int column, const std::string& fallback) const;
    int GetInt(int row, int column, int fallback) const;
    float GetFloat(int row, int column, float fallback) const;
    bool GetBool(int row, int column, bool fallback) const;
    // Whole seconds of a clock time or duration cell.
    int GetTime(int row, int column, int defaultSeconds) const;
    std::string GetLineNumberText(int row) const;
    bool HasCell(int row, int column) const;
    bool IsCellEmpty(int row, int column) const;

    bool IsNameCell(int row, int column) const;
    bool IsSpacedNameCell(int row, int column) const;
    bool IsIntegerCell(int row, int column) const;
    bool IsRealCell(int row, int column) const;
    bool IsTimeCell(int row, int column) const;
    bool IsBoolCell(int row, int column) const;
    bool IsBoolWordCell(int row, int column) const;
    bool IsTrueCell(int row, int column) const;
    bool IsFalseCell(int row, int column) const;
    bool IsTrueWordCell(int row, int column) const;
    bool IsFalseWordCell(int row, int column) const;

    // Each replaces an existing cell's text; nothing is created.
    void SetCell(int row, int column, const std::string& text);
    void SetBool(int row, int column, bool value);
    void SetInt(int row, int column, int value);
    void SetFloat(int row, int column, float value);
    void SetTime(int row, int column, int seconds);

    void SetRowError(int row, const std::string& message);
    void SetHeaderError(const std::string& message);
    void ClearRowError(int row);
    // Clears the data rows' errors and the invalid mark (a failed read stays
    // invalid); the header's error stays.
    void ClearErrors();

    // Creates or replaces the file; false when it cannot be written.
    bool WriteFile(const std::string& path) const;
    // Appends the table's text to out.
    bool WriteString(std::string& out) const;
    bool WriteToStream(WriteCSVStream* writer) const;

protected:
    std::vector<CSVRow> rows_;
    bool hasHeader_ = true;
    CSVRow header_;
    bool invalid_ = false;
    double sumTolerance_ = 0.01;
    char separator_ = ',';
    bool hasBOM_ = false;

private:
    bool ReadFrom(ReadCSVStream& reader, bool opened);
    std::string* FindCell(int row, int column);

    bool readFailed_ = false;
    std::string readError_;
    int readErrorLine_ = -1;
};

}  // namespace csv
