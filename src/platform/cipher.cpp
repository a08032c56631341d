/*
 * Wraps OpenSSL and the text conversions for bytes held in strings. Two kinds of failure are kept
 * apart: input that a caller may get wrong gives an empty optional, while a failing digest,
 * password hash or random source ends the process through Require. Both AES directions share
 * RunAes, and no call leaves state behind for the next.
 */
#include "platform/cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <memory>

#include "platform/log.h"

namespace zorvane {
namespace {

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

// Going on with a predictable key or digest would be worse than stopping.
void Require(int result, std::string_view what) {
  if (result == 1) return;
  LogError("The system could not provide {0}", what);
  std::abort();
}

std::optional<std::string> RunAes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
  // OpenSSL trusts the key and the initial vector to be long enough, so their sizes are checked
  // first. The limit on the input keeps its length, and the padded length, within an int.
  if (key.size() != kAesKeySize || iv.size() != kAesBlockSize || input.size() > INT_MAX - kAesBlockSize) return {};
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so 16 plain bytes become 32. The spare block makes room for that,
  // and the resize below cuts the output to what was written.
  std::string output(input.size() + kAesBlockSize, '\0');
  int body = 0, tail = 0;
  const bool done = context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), encrypt) &&
                    EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) &&
                    EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail);
  if (!done) return {};
  output.resize(body + tail);
  return output;
}

}  // namespace

std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return RunAes(plain, key, iv, true);
}

std::optional<std::string> AesDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv) {
  return RunAes(encrypted, key, iv, false);
}

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha256(), nullptr), "SHA-256");
  return digest;
}

std::string HashPassword(std::string_view password, std::string_view salt) {
  constexpr uint64_t kCost = 1 << 14;  // with this block size, 16 MB
  constexpr uint64_t kBlockSize = 8;
  constexpr uint64_t kPasses = 5;
  std::string hash(SHA256_DIGEST_LENGTH, '\0');
  // The 0 keeps OpenSSL's default memory limit; a cost that needs more would fail and stop the
  // process. Changing any of the three numbers changes the hash, so stored hashes would no longer
  // match.
  Require(EVP_PBE_scrypt(password.data(), password.size(), In(salt), salt.size(), kCost, kBlockSize, kPasses, 0,
                         Out(hash), hash.size()),
          "scrypt");
  return hash;
}

bool SecretsMatch(std::string_view a, std::string_view b) {
  // The sizes come first, since CRYPTO_memcmp reads the same number of bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Out(bytes), Length(bytes)), "random bytes");
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  // The byte must be unsigned, or values above 127 would give a negative index. 0xAF becomes "af".
  for (unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

std::optional<std::string> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return {};
  std::string bytes;
  for (const char* pair = text.data(); pair != text.data() + text.size(); pair += 2) {
    unsigned char byte = 0;
    // Both characters must be used up: "4g" stops after the 4 and is refused.
    if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return {};
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string ToBase64(std::string_view bytes) {
  // Three bytes make four characters, rounded up, and EVP_EncodeBlock also writes a closing zero.
  // Four bytes need 8 + 1; the resize drops the zero.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  const size_t padding = text.size() - std::min(text.find('='), text.size());
  if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && !text.ends_with('='))) return {};
  std::string bytes(text.size() / 4 * 3, '\0');
  // The decoder counts padding as zero bytes, so "TQ==" yields three bytes, of which the last two
  // are cut off.
  if (EVP_DecodeBlock(Out(bytes), In(text), Length(text)) != Length(bytes)) return {};
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace zorvane
