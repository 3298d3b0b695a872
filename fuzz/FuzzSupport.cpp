#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <unistd.h>

namespace px::fuzz {

double Input::Double()
{
  unsigned char bytes[sizeof(double)] = {};
  for (unsigned char& b : bytes) b = Byte();
  double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

namespace {

// The folder of TempPath; removed when the process ends normally.
class TempFolder
{
public:
  TempFolder()
  {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "pxfuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) m_path = pattern;
  }
  ~TempFolder()
  {
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
  }
  const std::filesystem::path& Path() const { return m_path; }

private:
  std::filesystem::path m_path;
};

} // namespace

std::string TempPath(const std::string& name)
{
  static TempFolder folder;
  return (folder.Path() / name).string();
}

void Require(bool holds, const char* what)
{
  if (holds) return;
  std::fprintf(stderr, "fuzz: property broken: %s\n", what);
  std::fflush(stderr);
  std::abort();
}

} // namespace px::fuzz
