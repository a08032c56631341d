// Looks into the device's gallery.
//
//   gallery ALBUM COUNT WIDTH HEIGHT   fails unless the album holds that many PNG files of that size
#include <stdexcept>

#include "platform/device.h"
#include "platform/files.h"
#include "playtest/command.h"

namespace zorvane::playtest {
namespace {

// Only these first four bytes of the signature are compared.
constexpr std::string_view kPngSignature = "\x89PNG";
// A PNG opens with 8 bytes of signature, then the length and the type of its IHDR chunk at 4 bytes
// each, which puts the width at 16 and the height at 20.
constexpr std::size_t kWidthOffset = 16;
constexpr std::size_t kHeightOffset = 20;
constexpr std::size_t kNumberSize = 4;

unsigned BigEndianAt(const std::string& bytes, std::size_t offset) {
  unsigned value = 0;
  // Bytes 00 00 02 1C give 2 * 256 + 28 = 540. They must be unsigned: where char is signed, one
  // from 0x80 up would turn negative and spoil the higher bits.
  for (const unsigned char byte : bytes.substr(offset, kNumberSize)) value = value << 8 | byte;
  return value;
}

bool IsPngOfSize(const std::string& path, double width, double height) {
  // A file that cannot be read counts as empty and so as no PNG.
  const std::string bytes = ReadFile(path).value_or("");
  return bytes.size() > kHeightOffset && bytes.starts_with(kPngSignature) &&
         BigEndianAt(bytes, kWidthOffset) == width && BigEndianAt(bytes, kHeightOffset) == height;
}

const Command gallery("gallery", [](Stage&, const Arguments& arguments) {
  const std::string album = JoinPath(JoinPath(Device::Current().DataFolder(), "Pictures"), arguments.Word(0));
  const std::vector<std::string> names = ListFolder(album);
  // Every name in the folder counts, whatever its kind; the loop then fails on the first that is
  // not a fitting PNG.
  if (names.size() != arguments.Number(1)) throw std::runtime_error(Format("the album holds {0} files", names.size()));
  for (const std::string& name : names) {
    if (!IsPngOfSize(JoinPath(album, name), arguments.Number(2), arguments.Number(3))) {
      throw std::runtime_error(name + " is no PNG of that size");
    }
  }
  return Json();
});

}  // namespace
}  // namespace zorvane::playtest
