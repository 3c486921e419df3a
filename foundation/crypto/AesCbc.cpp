#include "foundation/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "foundation/crypto/OpenSslAlgorithms.h"

namespace Harrowind::TQV {
namespace {

std::optional<std::string> Run(std::string_view key, std::string_view iv, std::string_view input, bool encrypt) {
  const EVP_CIPHER* cipher = OpenSslAlgorithms::AesCbc(key.size());
  if (!cipher || iv.size() != AesCbc::BlockSize || input.size() > static_cast<size_t>(INT_MAX) - 2 * AesCbc::BlockSize)
    return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, reinterpret_cast<const unsigned char*>(key.data()),
                                 reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0, nullptr) != 1)
    return std::nullopt;
  std::string out(input.size() + 2 * AesCbc::BlockSize, '\0');
  auto* bytes = reinterpret_cast<unsigned char*>(out.data());
  int written = 0, final = 0;
  if (EVP_CipherUpdate(ctx.get(), bytes, &written, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), bytes + written, &final) != 1)
    return std::nullopt;
  out.resize(static_cast<size_t>(written + final));
  return out;
}

}  // namespace

std::optional<std::string> AesCbc::Encrypt(std::string_view key, std::string_view iv, std::string_view plain) {
  return Run(key, iv, plain, true);
}

std::optional<std::string> AesCbc::Decrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
  if (cipher.empty() || cipher.size() % BlockSize != 0) return std::nullopt;
  return Run(key, iv, cipher, false);
}

}  // namespace Harrowind::TQV
