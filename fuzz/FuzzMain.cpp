// Start-up hook shared by every libFuzzer program: with PX_FUZZ_WRITE_SEEDS
// set to a folder, the program writes its seeds there and ends, so the
// corpus always starts from what the project's own writers produce.

#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" void PxFuzzSeeds(std::vector<std::string>& out) __attribute__((weak));

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  const char* folder = std::getenv("PX_FUZZ_WRITE_SEEDS");
  if (folder == nullptr) return 0;
  std::vector<std::string> seeds;
  if (PxFuzzSeeds != nullptr) PxFuzzSeeds(seeds);
  std::filesystem::create_directories(folder);
  int n = 0;
  for (const std::string& seed : seeds) {
    std::ofstream out(std::filesystem::path(folder) / ("seed-" + std::to_string(n++)),
                      std::ios::binary);
    out.write(seed.data(), static_cast<std::streamsize>(seed.size()));
  }
  std::printf("wrote %d seeds to %s\n", n, folder);
  std::exit(0);
}
