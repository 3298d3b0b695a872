#pragma once

#include "core/LocaleId.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The program version packed as major << 24 | minor << 16 | patch << 8 | build.
inline constexpr std::uint32_t ProgramVersion = (11u << 24) | (8u << 16) | (7u << 8) | 1u;

// "11.8": major and minor (window title).
std::string GetVersionText();
// "11-8": major and minor for per-user folder names.
std::string GetVersionDirectoryName();
// "11.8.7.1".
std::string GetProgramVersionString();

namespace product {

// Holder of the product enumerations.
struct ProductEnums {};

// Which product the application runs: its name, optional capabilities, help
// files and supported locales. Capability 4 is scripting.
class Product : public ProductEnums {
public:
    explicit Product(std::string name);
    virtual ~Product();
    Product(const Product&) = delete;
    Product& operator=(const Product&) = delete;

    const std::string& GetName() const { return name_; }

    // True for 5 and 6.
    virtual bool HasCapability(int capability) const;
    virtual std::vector<std::string> GetHelpFiles() const = 0;
    // English / United States and Chinese / China.
    virtual std::vector<LocaleId> GetSupportedLocales() const;

private:
    std::string name_;
};

// The console program's product, with scripting.
class PedorixProduct : public Product {
public:
    static constexpr const char* kName = "Pedorix";

    explicit PedorixProduct(std::string name = kName);

    bool HasCapability(int capability) const override;
    // "<name>.qch" and "<name>PythonSDK_<major>_<minor>.qch".
    std::vector<std::string> GetHelpFiles() const override;
};

}  // namespace product

// One open-source package the program uses.
struct OSSInfo {
    std::string name;
    std::string version;
    std::string link;
};

// The packages listed for an application in
// <folder>/OSS/<productName>_oss_info.csv: rows whose application column
// (named applicationName) is exactly "1" and whose Name is not empty, in file
// order. A file that cannot be read sets *error (when given) and gives an
// empty list; a file without one of the four columns gives an empty list.
// A successful read is kept for the rest of the process.
std::vector<OSSInfo> ReadOSSInfo(const std::string& productName, const std::string& applicationName,
                                 const std::string& folder, std::string* error);
void ForEachOSSDependency(const std::string& productName, const std::string& applicationName,
                          const std::string& folder,
                          const std::function<void(const std::string& name, const std::string& version,
                                                   const std::string& link)>& function);

class OSSDependencies {
public:
    // The printable list: a header, an underline and for each package its
    // name and, on the next line after five tabs, its link.
    static std::string S_GetOSSInfoString(std::string productName, std::string applicationName,
                                          std::string folder);
};
