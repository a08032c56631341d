// Encryption, hashing, unguessable bytes and the two usual ways of writing bytes as text. Bytes travel in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

inline constexpr size_t kAesKeySize = 32;
inline constexpr size_t kAesBlockSize = 16;

// AES-256 in CBC mode with PKCS#7 padding. Empty when the key or the initial vector has the wrong size, or when
// decryption finds bad padding.
std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv);

// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);
// A deliberately slow 32-byte hash (scrypt).
std::string HashPassword(std::string_view password, std::string_view salt);
// Compares in a time that does not tell where two secrets differ.
bool SecretsMatch(std::string_view a, std::string_view b);
// From the system's secure source, never from the game's seeded generator.
std::string RandomBytes(size_t count);

std::string ToHex(std::string_view bytes);  // Lower case.
std::optional<std::string> FromHex(std::string_view text);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace zorvane
