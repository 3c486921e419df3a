#pragma once
// The OpenSSL algorithms the game uses, each fetched once for the whole run. Named by the old
// calls (EVP_md5(), EVP_aes_128_cbc()), OpenSSL looks an algorithm up again at each use; and its
// start reads the system's configuration file and its engines, which the game's MD5 and AES do
// not use; at exit it frees all it made, which the process's end does at once. The algorithms are
// the default provider's either way.
#include <openssl/evp.h>

#include <cstddef>

namespace Harrowind::TQV::OpenSslAlgorithms {

const EVP_MD* Md5();
// AES in CBC mode for a key of 16, 24 or 32 bytes; null for any other length.
const EVP_CIPHER* AesCbc(size_t keyBytes);

}  // namespace Harrowind::TQV::OpenSslAlgorithms
