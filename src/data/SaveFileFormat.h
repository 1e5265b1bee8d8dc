#pragma once

#include <string>
#include <string_view>

namespace Vantor {

// The outer layer of "product.sav": a .NET remoting binary stream ([MS-NRBF])
// whose only root object is one string. Older builds of the game wrote it this
// way and players' files still are, so the bytes stay exactly these:
//   00 | root id 1 | header id -1 | major 1 | minor 0      (SerializationHeader)
//   06 | object id 1 | 7-bit length | UTF-8 bytes          (BinaryObjectString)
//   0B                                                     (MessageEnd)
class SaveFileFormat {
 public:
  static std::string Encode(std::string_view text);
  // Throws SaveFileError when the bytes are not such a stream.
  static std::string Decode(std::string_view bytes);
};

}  // namespace Vantor
