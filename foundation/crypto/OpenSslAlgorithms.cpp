#include "foundation/crypto/OpenSslAlgorithms.h"

#include <openssl/crypto.h>

namespace Harrowind::TQV::OpenSslAlgorithms {
namespace {

// Without the system's configuration, and with nothing freed at exit.
void Start() {
  static const bool started = OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG | OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;
  (void)started;
}

// Kept for the whole run. A fetch that fails leaves the old call's algorithm, looked up at each use.
const EVP_CIPHER* Cipher(const char* name, const EVP_CIPHER* fallback) {
  Start();
  const EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, name, nullptr);
  return cipher != nullptr ? cipher : fallback;
}

}  // namespace

const EVP_MD* Md5() {
  static const EVP_MD* const md = [] {
    Start();
    const EVP_MD* fetched = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return fetched != nullptr ? fetched : EVP_md5();
  }();
  return md;
}

const EVP_CIPHER* AesCbc(size_t keyBytes) {
  switch (keyBytes) {
    case 16: {
      static const EVP_CIPHER* const aes = Cipher("AES-128-CBC", EVP_aes_128_cbc());
      return aes;
    }
    case 24: {
      static const EVP_CIPHER* const aes = Cipher("AES-192-CBC", EVP_aes_192_cbc());
      return aes;
    }
    case 32: {
      static const EVP_CIPHER* const aes = Cipher("AES-256-CBC", EVP_aes_256_cbc());
      return aes;
    }
    default:
      return nullptr;
  }
}

}  // namespace Harrowind::TQV::OpenSslAlgorithms
