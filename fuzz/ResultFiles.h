#pragma once

// Scratch results files for the resultdb fuzz targets: a private folder per
// process, small files (512-byte pages) so seeds stay within the fuzzer's
// input size, and reading a whole file back as a seed.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/DbConnection.h"
#include "resultdb/Connection.h"

namespace px::fuzz {

// Made on first use and removed with everything in it when the process ends.
inline std::filesystem::path ScratchFolder()
{
  struct Folder
  {
    Folder()
    {
      std::filesystem::path base = "/dev/shm";
      std::error_code ec;
      if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
      path = base / ("px-fuzz-results-" + std::to_string(getpid()));
      std::filesystem::create_directories(path);
    }
    ~Folder()
    {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
  };
  static const Folder folder;
  return folder.path;
}

inline std::string ScratchPath(const std::string& name) { return (ScratchFolder() / name).string(); }

inline void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string ReadBytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A new results file with 512-byte pages (full or slice table set), or null.
inline std::shared_ptr<resultdb::Connection> CompactResultsFile(const std::string& path, bool slice)
{
  std::error_code ec;
  std::filesystem::remove(path, ec);
  {
    auto plain = std::make_shared<db::Connection>();
    if (!plain->Open(path, "")) return nullptr;
    plain->ExecuteOutsideTransaction("PRAGMA page_size=512");
    plain->Execute("CREATE TABLE Seed (x)");
    plain->Execute("DROP TABLE Seed");
    plain->Commit();
  }
  auto connection = std::make_shared<resultdb::Connection>();
  std::string message;
  if (!connection->Open(path, message, slice)) return nullptr;
  return connection;
}

} // namespace px::fuzz
