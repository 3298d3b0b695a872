// Compressed and locked byte vectors (zipped and locked project data):
// uncompressing and unlocking arbitrary bytes, with the round trips that
// must hold whatever the bytes.

#include "fuzz/FuzzTarget.h"

#include "core/ByteVectors.h"

#include <string>
#include <vector>

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input in(data, size);
  // The first bytes up to a NUL are a key text; the rest are the bytes.
  std::string key;
  while (!in.Empty()) {
    const char c = static_cast<char>(in.Byte());
    if (c == '\0') break;
    key.push_back(c);
  }
  const std::string_view rest = in.Rest();
  const std::vector<unsigned char> bytes(rest.begin(), rest.end());

  const std::vector<unsigned char> plain = UncompressBytes(bytes);
  if (!plain.empty()) {
    px::fuzz::Require(UncompressBytes(CompressBytes(plain)) == plain, "compressing what was read keeps it");
  }
  (void)UncompressBytes(bytes.data(), static_cast<int>(bytes.size()));
  (void)UncompressToString(bytes);
  (void)IsCompressed(bytes);

  const std::vector<unsigned char> unlocked = UnlockBytes(bytes, key);
  px::fuzz::Require(unlocked.size() == bytes.size(), "unlocking keeps the length");
  px::fuzz::Require(LockBytes(unlocked, key) == bytes, "locking undoes unlocking");
  px::fuzz::Require(UnlockBytes(LockBytes(bytes, key), key) == bytes, "unlocking undoes locking");
  (void)UnlockToString(bytes, key);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const std::string project = "<?xml version=\"1.0\"?><Root FormatVersion=\"1.0\"><Objects/></Root>";
  const std::vector<unsigned char> zipped = CompressString(project);
  out.push_back(std::string(1, '\0') + std::string(zipped.begin(), zipped.end()));
  const std::vector<unsigned char> locked = LockBytes(zipped, "site key");
  out.push_back("site key" + std::string(1, '\0') + std::string(locked.begin(), locked.end()));
  const std::vector<unsigned char> lockedText = LockString(project, "k");
  out.push_back("k" + std::string(1, '\0') + std::string(lockedText.begin(), lockedText.end()));
}
