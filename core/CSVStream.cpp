#include "core/CSVStream.h"

#include "core/FileOpen.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <boost/token_functions.hpp>
#include <boost/tokenizer.hpp>

#include <cstring>
#include <fstream>
#include <locale>
#include <sstream>

namespace csv {

namespace {

constexpr char kBOM[] = "\xEF\xBB\xBF";

// White space is the classic set (space, tab, CR, LF, VT, FF): a locale that
// counts single bytes above 0x7F as space would cut UTF-8 characters apart.
void Trim(std::string& text) { boost::algorithm::trim(text, std::locale::classic()); }

// A line of spaces and quotes only, or one whose first other character is '#'.
bool IsSkippedLine(const std::string& line) {
    const auto first = line.find_first_not_of(" \"");
    return first == std::string::npos || line[first] == '#';
}

bool NeedsEscape(const std::string& cell, char separator) {
    for (const char c : cell) {
        if (c == separator || c == '"' || c == '\\' || c == '\n') return true;
    }
    return false;
}

void AppendEscaped(std::string& out, const std::string& cell, char separator) {
    for (const char c : cell) {
        if (c == '\n') {
            out += "\\n";
        } else {
            if (c == separator || c == '"' || c == '\\') out += '\\';
            out += c;
        }
    }
}

}  // namespace

ReadCSVStream::ReadCSVStream() = default;

ReadCSVStream::~ReadCSVStream() = default;

bool ReadCSVStream::OpenFile(const std::string& path) {
    Close();
    if (path.empty()) return false;
    auto file = std::make_unique<std::ifstream>();
    if (!OpenInputFile(*file, path, std::ios::in)) return false;

    file->seekg(0, std::ios::end);
    const std::streamoff size = file->tellg();
    file->seekg(0, std::ios::beg);
    if (size < 0 || !*file) return false;

    if (size >= 3) {
        char head[3];
        file->read(head, 3);
        if (file->gcount() == 3 && std::memcmp(head, kBOM, 3) == 0) {
            hasBOM_ = true;
        } else {
            file->clear();
            file->seekg(0, std::ios::beg);
        }
    }
    file_ = std::move(file);
    stream_ = file_.get();
    lineNumber_ = 0;
    return true;
}

bool ReadCSVStream::OpenText(const std::string& text) {
    Close();
    std::string copy = text;
    if (copy.compare(0, 3, kBOM) == 0) {
        hasBOM_ = true;
        copy.erase(0, 3);
    }
    text_ = std::make_unique<std::istringstream>(std::move(copy));
    stream_ = text_.get();
    lineNumber_ = 0;
    return true;
}

bool ReadCSVStream::OpenText(const char* text) { return OpenText(std::string(text ? text : "")); }

void ReadCSVStream::Close() {
    stream_ = nullptr;
    text_.reset();
    file_.reset();
    lineNumber_ = -1;
    hasBOM_ = false;
    error_.clear();
}

bool ReadCSVStream::AtEnd() const { return stream_ == nullptr || !stream_->good(); }

bool ReadCSVStream::HasReadFailure() const { return stream_ != nullptr && stream_->bad(); }

int ReadCSVStream::ReadRow(std::vector<std::string>& cells, char separator) {
    cells.clear();
    error_.clear();
    if (AtEnd()) return -1;

    using Separator = boost::escaped_list_separator<char>;
    using Tokenizer = boost::tokenizer<Separator>;
    const Separator split('\\', separator, '"');
    std::string line;
    while (std::getline(*stream_, line)) {
        ++lineNumber_;  // every physical line counts, skipped or not
        Trim(line);
        if (IsSkippedLine(line)) continue;
        try {
            for (std::string field : Tokenizer(line, split)) {
                Trim(field);
                cells.push_back(std::move(field));
            }
        } catch (const boost::escaped_list_error& e) {
            cells.clear();
            error_ = e.what();
            return -1;
        }
        if (cells.size() == 1 && cells.front().empty()) cells.clear();
        if (!cells.empty()) return lineNumber_;
    }
    return -1;
}

WriteCSVStream::WriteCSVStream() = default;

WriteCSVStream::~WriteCSVStream() { Close(); }

bool WriteCSVStream::OpenFile(const std::string& path, bool writeBOM) {
    Close();
    if (path.empty()) return false;
    if (!replacement_.Begin(path)) return false;
    auto file = std::make_unique<std::ofstream>();
    if (!OpenOutputFile(*file, replacement_.TemporaryPath(), std::ios::out)) {
        replacement_.Discard();
        return false;
    }
    if (writeBOM) file->write(kBOM, 3);
    file_ = std::move(file);
    return true;
}

bool WriteCSVStream::OpenString(std::string* target, bool writeBOM) {
    Close();
    target_ = target;
    if (target_ != nullptr && writeBOM) target_->insert(0, kBOM, 3);
    return true;
}

bool WriteCSVStream::Close() {
    target_ = nullptr;
    if (!file_) return true;
    file_->close();
    const bool written = !file_->fail();
    file_.reset();
    if (!written) {
        replacement_.Discard();
        return false;
    }
    return replacement_.Commit();
}

bool WriteCSVStream::WriteRow(const std::vector<std::string>& cells, char separator, bool endLine) {
    if (!file_ && target_ == nullptr) return false;
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line += separator;
        if (NeedsEscape(cells[i], separator)) {
            AppendEscaped(line, cells[i], separator);
        } else {
            line += cells[i];
        }
    }
    if (endLine) line += '\n';
    if (file_) {
        file_->write(line.data(), static_cast<std::streamsize>(line.size()));
        return !file_->fail();
    }
    target_->append(line);
    return true;
}

}  // namespace csv
