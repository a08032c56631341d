// Keeps the content up to date. The game ships with its content baked; a host may offer newer packs, which are
// downloaded into the data folder and then hide the baked files. A download changes nothing until every pack of it is
// complete and matches its hash. Checking and downloading block, and belong on a worker task.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/service_result.h"

namespace zorvane {
class Device;
}

namespace zorvane::content {

struct Pack {
  std::string name;  // Its file on the host is this with ".zip".
  std::vector<std::string> labels;
  int64_t size = 0;
  std::string sha256;
};

// Reads {"packs": [{"name", "labels", "size", "sha256"}]}. One unfit entry, such as a name that is a path, spoils it.
std::optional<std::vector<Pack>> ParseManifest(std::string_view text);

int64_t DownloadSize(const std::vector<Pack>& packs);

// All its state is in the two folders, so one can be made wherever it is needed.
class PackStore {
 public:
  explicit PackStore(Device& device);
  PackStore(Device& device, std::string bakedFolder);

  // Mounts the baked content and the downloads over it. A download that is damaged, or was made for other baked
  // content than the present, is left out.
  void MountAll() const;

  // The host's packs that carry one of the labels and differ from what the device has.
  ServiceResult<std::vector<Pack>> FindUpdates(const std::vector<std::string>& labels) const;
  // Downloads and mounts them. `onProgress` gets the completed fraction, on the calling thread.
  ServiceResult<> Download(const std::vector<Pack>& packs, const std::function<void(float)>& onProgress) const;

 private:
  std::vector<Pack> BakedPacks() const;
  std::string BakedStamp() const;
  std::vector<Pack> DownloadedPacks() const;
  std::string PathOf(const Pack& pack) const;
  ServiceResult<> Fetch(const Pack& pack, const std::function<bool(int64_t)>& onProgress) const;
  ServiceResult<> Install(const std::vector<Pack>& packs) const;
  void RemoveUnused() const;

  Device& device;
  std::string bakedFolder;
  std::string downloadFolder;
};

}  // namespace zorvane::content
