#pragma once

#include "core/FileReplacement.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace csv {

// Splits delimited lines into trimmed cells. Dialect: '"' toggles quoting,
// '\' escapes '"', the separator, '\' itself, or gives a line feed for "\n";
// blank lines and lines whose first character other than ' ' and '"' is '#'
// are skipped but counted.
class ReadCSVStream {
public:
    ReadCSVStream();
    virtual ~ReadCSVStream();
    ReadCSVStream(const ReadCSVStream&) = delete;
    ReadCSVStream& operator=(const ReadCSVStream&) = delete;

    // path is UTF-8. A leading UTF-8 byte-order mark is skipped and noted.
    bool OpenFile(const std::string& path);
    bool OpenText(const std::string& text);
    bool OpenText(const char* text);
    void Close();

    // Reads the next record into cells and returns its 1-based line number,
    // or -1 when no record is left or the line could not be split; in the
    // latter case GetError() holds the reason and GetLineNumber() the line.
    int ReadRow(std::vector<std::string>& cells, char separator);

    bool IsOpen() const { return stream_ != nullptr; }
    // True when there is nothing more to read (or nothing open).
    bool AtEnd() const;
    // The input could not be read (an I/O failure, not the end).
    bool HasReadFailure() const;
    int GetLineNumber() const { return lineNumber_; }
    bool HasBOM() const { return hasBOM_; }
    const std::string& GetError() const { return error_; }

private:
    int lineNumber_ = -1;
    std::unique_ptr<std::ifstream> file_;
    std::unique_ptr<std::istream> text_;
    std::istream* stream_ = nullptr;
    bool hasBOM_ = false;
    std::string error_;
};

// Joins cells into lines. A cell holding the separator, '"', '\' or a line
// feed is written in the reader's escape form; every other cell is written as
// it is. Files are written over through a temporary beside them and reach
// their name on Close().
class WriteCSVStream {
public:
    WriteCSVStream();
    virtual ~WriteCSVStream();  // closes, as Close()
    WriteCSVStream(const WriteCSVStream&) = delete;
    WriteCSVStream& operator=(const WriteCSVStream&) = delete;

    // path is UTF-8; the file is created or replaced.
    bool OpenFile(const std::string& path, bool writeBOM);
    // Appends to target, which the caller owns; writeBOM puts the mark at its front.
    bool OpenString(std::string* target, bool writeBOM);
    // For a file: true when every row was written and the file is in place.
    bool Close();

    bool WriteRow(const std::vector<std::string>& cells, char separator, bool endLine);

private:
    std::unique_ptr<std::ofstream> file_;
    px::FileReplacement replacement_;
    std::string* target_ = nullptr;
};

}  // namespace csv
