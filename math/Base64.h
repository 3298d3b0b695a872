#pragma once

#include <cstdint>

// Standard base64 (RFC 4648, section 4) over C buffers, as texture images are
// stored in project files. Results come from malloc and are released with free.
// Trouble is reported on the standard output and answered with null.

// Encodes n bytes; sets length to the text length (also on failure). The text
// is zero-terminated. Null when n is negative, too large for 32-bit lengths,
// or on allocation failure.
char* Base64Encode(const void* bytes, std::int32_t n, std::int32_t& length);

// Decodes n characters; sets length to the byte count (0 for a text shorter
// than two characters). Characters outside the alphabet count as 0.
unsigned char* Base64Decode(const char* text, std::int32_t n, std::int32_t& length);
