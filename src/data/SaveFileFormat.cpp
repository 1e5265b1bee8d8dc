/*
 * Wraps a text in the fixed framing of the save file and takes it out again. Encode() appends the
 * fields one after the other; Decode() walks the same fields in the same order with a ByteReader
 * and throws SaveFileError at the first one that does not fit. The two must be changed together.
 */
#include "data/SaveFileFormat.h"

#include <cstdint>
#include <limits>

#include "data/SaveFileError.h"

namespace Vantor {

namespace {

constexpr std::uint8_t kSerializedStreamHeader = 0;
constexpr std::uint8_t kBinaryObjectString = 6;
constexpr std::uint8_t kMessageEnd = 11;

// Lowest byte first on every machine: 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF.
void PutInt32(std::string& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

// Seven bits per byte, lowest group first, with the top bit set while more follow: 300 is 2 * 128
// + 44 and becomes AC 02.
void PutLength(std::string& out, std::uint32_t length) {
  while (length >= 0x80) {
    out.push_back(static_cast<char>((length & 0x7F) | 0x80));
    length >>= 7;
  }
  out.push_back(static_cast<char>(length));
}

// Reads from a view, so the bytes must outlive the reader. The position never passes the end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}

  std::uint8_t Byte() {
    if (m_position >= m_bytes.size()) throw SaveFileError("save file ends early");
    return static_cast<std::uint8_t>(m_bytes[m_position++]);
  }
  std::int32_t Int32() {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return static_cast<std::int32_t>(bits);
  }
  // The 7-bit encoded length: at most five bytes, and never above int32's range.
  std::size_t Length() {
    std::uint64_t value = 0;
    for (int i = 0; i < 5; ++i) {
      const std::uint8_t byte = Byte();
      value |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
      if ((byte & 0x80) == 0) {
        // Five groups carry 35 bits, hence the 64-bit sum. Too large a value leaves the loop for
        // the same error as a fifth byte that announces a sixth.
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) break;
        return static_cast<std::size_t>(value);
      }
    }
    throw SaveFileError("save file string length is malformed");
  }
  std::string_view Take(std::size_t count) {
    // Compared with what is left, since adding a large count to the position could overflow.
    if (count > m_bytes.size() - m_position) throw SaveFileError("save file string runs past the end");
    const std::string_view part = m_bytes.substr(m_position, count);
    m_position += count;
    return part;
  }

 private:
  std::string_view m_bytes;
  std::size_t m_position = 0;
};

}  // namespace

std::string SaveFileFormat::Encode(std::string_view text) {
  // The same limit as in Length(), so Decode() accepts every length written here.
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw SaveFileError("save text too large");
  }
  std::string out;
  // The framing takes at most 28 bytes, so one allocation is enough.
  out.reserve(text.size() + 32);
  out.push_back(static_cast<char>(kSerializedStreamHeader));
  PutInt32(out, 1);   // root id
  PutInt32(out, -1);  // header id
  PutInt32(out, 1);   // major version
  PutInt32(out, 0);   // minor version
  out.push_back(static_cast<char>(kBinaryObjectString));
  PutInt32(out, 1);  // object id
  PutLength(out, static_cast<std::uint32_t>(text.size()));
  out.append(text);
  out.push_back(static_cast<char>(kMessageEnd));
  return out;
}

std::string SaveFileFormat::Decode(std::string_view bytes) {
  ByteReader reader(bytes);
  if (reader.Byte() != kSerializedStreamHeader) throw SaveFileError("not a save file");
  const std::int32_t rootId = reader.Int32();
  reader.Int32();  // header id: unused by readers
  const std::int32_t major = reader.Int32();
  const std::int32_t minor = reader.Int32();
  if (major != 1 || minor != 0) throw SaveFileError("unsupported save file version");
  if (reader.Byte() != kBinaryObjectString) throw SaveFileError("save file root is not a string");
  const std::int32_t objectId = reader.Int32();
  if (objectId != rootId || objectId == 0) throw SaveFileError("save file root object is missing");
  const std::size_t length = reader.Length();
  // Copied, so the text does not depend on the caller's bytes.
  std::string text(reader.Take(length));
  if (reader.Byte() != kMessageEnd) throw SaveFileError("save file holds more than one object");
  return text;
}

}  // namespace Vantor
