/*
 * Converts between bytes and text by regrouping bits: three bytes form 24 bits, which are read as
 * four 6-bit indexes into the alphabet. Decoding uses a reverse table built from the same alphabet
 * at compile time, so both directions stay in step.
 */
#include "services/data/Base64.h"

#include <array>

namespace Orlumi::Tools::Extensions {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotBase64 = -1;

constexpr std::array<int, 256> MakeReverseTable() {
  std::array<int, 256> table{};
  // Needed because 0 is a real value, that of 'A', and cannot mark a foreign character.
  table.fill(kNotBase64);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = int(i);
  return table;
}

constexpr std::array<int, 256> kReverse = MakeReverseTable();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    std::uint32_t group = std::uint32_t(bytes[i]) << 16;
    if (left > 1) group |= std::uint32_t(bytes[i + 1]) << 8;
    if (left > 2) group |= std::uint32_t(bytes[i + 2]);
    text += kAlphabet[(group >> 18) & 0x3F];
    text += kAlphabet[(group >> 12) & 0x3F];
    text += left > 1 ? kAlphabet[(group >> 6) & 0x3F] : '=';
    text += left > 2 ? kAlphabet[group & 0x3F] : '=';
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // At most two '=' are taken off the end; one anywhere else fails the table lookup.
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int bits = 0;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    const int value = kReverse[static_cast<unsigned char>(text[i])];
    if (value == kNotBase64) return std::nullopt;
    group = (group << 6) | std::uint32_t(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      // Leftover bits stay for the next byte. "TQ==" carries 12 bits: one byte, 0x4D, and 4 bits
      // that are dropped.
      bytes.push_back(std::uint8_t((group >> bits) & 0xFF));
    }
  }
  return bytes;
}

}  // namespace Orlumi::Tools::Extensions
