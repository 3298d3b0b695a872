#include "app/Product.h"

#include "core/CSVTable.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/Version.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <mutex>
#include <utility>

namespace {

unsigned VersionPart(int shift) { return (ProgramVersion >> shift) & 0xffu; }

}  // namespace

std::string GetVersionText() { return std::to_string(VersionPart(24)) + "." + std::to_string(VersionPart(16)); }

std::string GetVersionDirectoryName() {
    return std::to_string(VersionPart(24)) + "-" + std::to_string(VersionPart(16));
}

std::string GetProgramVersionString() {
    return VersionToString(VersionPart(24), VersionPart(16), VersionPart(8), VersionPart(0));
}

namespace product {

Product::Product(std::string name) : name_(std::move(name)) {}

Product::~Product() = default;

bool Product::HasCapability(int capability) const { return capability == 5 || capability == 6; }

std::vector<LocaleId> Product::GetSupportedLocales() const { return {LocaleId(1, 2), LocaleId(2, 4)}; }

PedorixProduct::PedorixProduct(std::string name) : Product(std::move(name)) {}

bool PedorixProduct::HasCapability(int capability) const {
    return capability == 4 || Product::HasCapability(capability);
}

std::vector<std::string> PedorixProduct::GetHelpFiles() const {
    return {GetName() + ".qch", GetName() + "PythonSDK_" + std::to_string(VersionPart(24)) + "_" +
                                    std::to_string(VersionPart(16)) + ".qch"};
}

}  // namespace product

namespace {

// Lists read successfully, by file and application column. The list is read
// once per process; keying it keeps a second caller with another file from
// getting the first caller's rows.
std::mutex& CacheLock() {
    static std::mutex lock;
    return lock;
}

std::map<std::pair<std::string, std::string>, std::vector<OSSInfo>>& Cache() {
    static std::map<std::pair<std::string, std::string>, std::vector<OSSInfo>> cache;
    return cache;
}

int FindColumn(const csv::CSVRow& header, const std::string& title) {
    for (std::size_t i = 0; i < header.cells.size(); ++i) {
        if (header.cells[i] == title) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

std::vector<OSSInfo> ReadOSSInfo(const std::string& productName, const std::string& applicationName,
                                 const std::string& folder, std::string* error) {
    const std::string fileName = productName + "_oss_info.csv";
    std::string path;
    try {
        path = JoinPathName(JoinPathName(folder, "OSS"), fileName.c_str());
    } catch (const std::range_error&) {
        // A folder that is not UTF-8 cannot name the file.
        if (error != nullptr) *error = FormatArg(Translator::Translate("ctxOss", "Could not read from file: %1"), fileName);
        return {};
    }
    const auto key = std::make_pair(path, applicationName);
    std::lock_guard<std::mutex> guard(CacheLock());
    const auto cached = Cache().find(key);
    if (cached != Cache().end()) return cached->second;

    csv::CSVTable table;
    table.SetHasHeader(true);
    if (!table.ReadFile(path)) {
        if (error != nullptr) *error = FormatArg(Translator::Translate("ctxOss", "Could not read from file: %1"), path);
        return {};
    }
    const csv::CSVRow& header = table.GetHeader();
    const int nameColumn = FindColumn(header, "Name");
    const int versionColumn = FindColumn(header, "Version");
    const int linkColumn = FindColumn(header, "Link");
    const int applicationColumn = FindColumn(header, applicationName);
    if (nameColumn < 0 || versionColumn < 0 || linkColumn < 0 || applicationColumn < 0) return {};
    const std::size_t needed =
        static_cast<std::size_t>(std::max({nameColumn, versionColumn, linkColumn, applicationColumn})) + 1;

    std::vector<OSSInfo> rows;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        const std::vector<std::string>& cells = table.GetRow(row).cells;
        if (cells.size() < needed) continue;
        if (cells[applicationColumn] != "1" || cells[nameColumn].empty()) continue;
        rows.push_back(OSSInfo{cells[nameColumn], cells[versionColumn], cells[linkColumn]});
    }
    if (!rows.empty()) Cache()[key] = rows;
    return rows;
}

void ForEachOSSDependency(const std::string& productName, const std::string& applicationName,
                          const std::string& folder,
                          const std::function<void(const std::string& name, const std::string& version,
                                                   const std::string& link)>& function) {
    std::string error;
    for (const OSSInfo& row : ReadOSSInfo(productName, applicationName, folder, &error)) {
        function(row.name, row.version, row.link);
    }
}

std::string OSSDependencies::S_GetOSSInfoString(std::string productName, std::string applicationName,
                                                std::string folder) {
    std::string text = FillPlaceholders("%1\t\t%2\n", {Translator::Translate("ctxOss", "Open Source Software Dependency"),
                                                      Translator::Translate("ctxOss", "Source Link")});
    text += "===============================\t\t===========";
    ForEachOSSDependency(productName, applicationName, folder,
                         [&text](const std::string& name, const std::string&, const std::string& link) {
                             text += "\n" + name + "\n\t\t\t\t\t" + link;
                         });
    text += "\n";
    return text;
}
