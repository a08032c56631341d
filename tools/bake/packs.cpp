#include "bake/packs.h"

#include <zlib.h>

#include <cstdint>

namespace zorvane::bake {
namespace {

// By the start of the key, first match first. What changes often is kept apart from what is large.
constexpr std::pair<std::string_view, const char*> kPackOfPrefix[] = {
    {"Json/", "tables"},     {"LocalJson/", "tables"}, {"Fonts/", "fonts"},      {"Licences/", "fonts"},
    {"Audio/BGM/", "music"}, {"Audio/", "sounds"},     {"FindPicture/", "maps"}, {"", "art"},
};

const char* PackOf(const std::string& key) {
  for (const auto& [prefix, pack] : kPackOfPrefix) {
    if (key.starts_with(prefix)) return pack;
  }
  return "";
}

// Files are stored, as most are compressed already, and all bear one date, so equal content gives an equal pack.
std::string Zip(const fs::path& folder, const std::vector<std::string>& keys) {
  constexpr uint32_t kVersion = 10;
  constexpr uint32_t kUtf8Names = 1 << 11;
  constexpr uint32_t kFirstOfJanuary1980 = 0x00210000;
  std::string zip;
  std::string directory;
  for (const std::string& key : keys) {
    const std::string bytes = ReadFile(folder / key);
    std::string header;
    AppendLittleEndian(header, kVersion, 2);
    AppendLittleEndian(header, kUtf8Names, 2);
    AppendLittleEndian(header, 0, 2);  // method
    AppendLittleEndian(header, kFirstOfJanuary1980, 4);
    AppendLittleEndian(header, crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()), 4);
    AppendLittleEndian(header, bytes.size(), 4);
    AppendLittleEndian(header, bytes.size(), 4);
    AppendLittleEndian(header, key.size(), 2);
    AppendLittleEndian(header, 0, 2);  // extra field

    directory += "PK\1\2";
    AppendLittleEndian(directory, kVersion, 2);
    directory += header + std::string(10, '\0');  // comment, disk, attributes
    AppendLittleEndian(directory, zip.size(), 4);
    directory += key;
    zip += "PK\3\4" + header + key;
    zip += bytes;
  }
  std::string end = "PK\5\6" + std::string(4, '\0');
  AppendLittleEndian(end, keys.size(), 2);
  AppendLittleEndian(end, keys.size(), 2);
  AppendLittleEndian(end, directory.size(), 4);
  AppendLittleEndian(end, zip.size(), 4);
  AppendLittleEndian(end, 0, 2);  // comment
  return std::move(zip) + directory + end;
}

// Returns the pack's entry in the manifest. A stamp file beside the pack remembers the entry and what went in.
std::string BakePack(const Baker& baker, const std::string& name, const std::vector<std::string>& keys) {
  std::string contents;
  for (const std::string& key : keys) contents += key + " " + baker.Outputs().at(key).version + "\n";
  const std::string version = Sha256(contents);
  const fs::path pack = baker.OutputFolder() / kPackFolder / (name + ".zip");
  const fs::path stampFile = baker.OutputFolder() / kPackFolder / ("." + name + ".stamp");
  if (fs::exists(pack) && fs::exists(stampFile)) {
    const std::string stamp = ReadFile(stampFile);
    if (stamp.starts_with(version)) return stamp.substr(version.size());
  }
  const std::string zip = Zip(baker.OutputFolder(), keys);
  const std::string entry = "{\"name\":" + JsonString(name) +
                            ",\"labels\":[\"All\"],\"size\":" + std::to_string(zip.size()) +
                            ",\"sha256\":" + JsonString(Sha256(zip)) + "}";
  fs::remove(stampFile);
  WriteFile(pack, zip);
  WriteFile(stampFile, version + entry);
  return entry;
}

}  // namespace

void BakePacks(Baker& baker) {
  std::map<std::string, std::vector<std::string>> keysOfPack;
  for (const auto& [key, output] : baker.Outputs()) keysOfPack[PackOf(key)].push_back(key);
  std::vector<std::string> entries;
  for (const auto& [name, keys] : keysOfPack) entries.push_back(BakePack(baker, name, keys));
  baker.Put((fs::path(kPackFolder) / "manifest.json").string(), "{\"packs\":" + JsonArray(entries) + "}\n");
}

}  // namespace zorvane::bake
