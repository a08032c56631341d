/*
 * Compares the host's packs with what is baked and downloaded, fetches the chosen ones and puts
 * them in force. Packs are matched by name and told apart by hash. Download stores and checks the
 * whole batch first; then Install replaces the download list and mounts the new files, and
 * RemoveUnused deletes what the list does not name. The list is not kept in memory:
 * DownloadedPacks reads it from disk at each step, so the order of these steps matters.
 */
#include "engine/content/content_packs.h"

#include <algorithm>

#include "engine/content/content.h"
#include "platform/cipher.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/services/online_services.h"

namespace zorvane::content {
namespace {

constexpr int64_t kLargestPack = int64_t{1} << 30;
constexpr size_t kHashDigits = 64;
constexpr std::string_view kBakedManifest = "packs/manifest.json";
// Lists the downloads in force. Replacing this one file is what switches from the old packs to the new.
constexpr std::string_view kDownloadList = "installed.json";

// The hash is checked as well as the name because PathOf makes a file name of it. The size must be
// above zero, so the empty text that stands in for an unreadable file does not match a pack.
bool IsFit(const Pack& pack) {
  return IsPlainFileName(pack.name) && pack.size > 0 && pack.size <= kLargestPack &&
         pack.sha256.size() == kHashDigits && FromHex(pack.sha256);
}

bool Matches(const Pack& pack, std::string_view bytes) {
  return std::ssize(bytes) == pack.size && Sha256(bytes) == FromHex(pack.sha256);
}

const Pack* FindByName(const std::vector<Pack>& packs, const std::string& name) {
  const auto found = std::find_if(packs.begin(), packs.end(), [&](const Pack& pack) { return pack.name == name; });
  return found == packs.end() ? nullptr : &*found;
}

bool HasAnyLabel(const Pack& pack, const std::vector<std::string>& labels) {
  return std::find_first_of(labels.begin(), labels.end(), pack.labels.begin(), pack.labels.end()) != labels.end();
}

ServiceError Failure(ServiceErrorCode code, const Pack& pack, std::string_view reason) {
  return {code, Format("{0}: {1}", pack.name, reason)};
}

}  // namespace

std::optional<std::vector<Pack>> ParseManifest(std::string_view text) {
  const Json manifest = Json::Parse(text).value_or(Json());
  if (!manifest["packs"].IsArray()) return {};
  std::vector<Pack> packs;
  for (const Json& entry : manifest["packs"].Items()) {
    Pack pack{.name = entry["name"].AsString(), .size = entry["size"].AsInt64(), .sha256 = entry["sha256"].AsString()};
    for (const Json& label : entry["labels"].Items()) pack.labels.push_back(label.AsString());
    // Names must be unique, since updates and installs look packs up by name.
    if (!IsFit(pack) || FindByName(packs, pack.name)) return {};
    packs.push_back(std::move(pack));
  }
  return packs;
}

int64_t DownloadSize(const std::vector<Pack>& packs) {
  int64_t size = 0;
  for (const Pack& pack : packs) size += pack.size;
  return size;
}

PackStore::PackStore(Device& device) : PackStore(device, ContentFolder()) {}

PackStore::PackStore(Device& device, std::string bakedFolder)
    : device(device), bakedFolder(std::move(bakedFolder)), downloadFolder(JoinPath(device.DataFolder(), "packs")) {}

// Goes from the baked content to the downloads, because later mounts hide earlier ones. Each
// download is read whole and hashed again. Removing a failed one also takes it out of
// DownloadedPacks, so FindUpdates then compares the host's pack with the baked one.
void PackStore::MountAll() const {
  UnmountAll();
  Mount(bakedFolder);
  for (const Pack& pack : DownloadedPacks()) {
    if (Matches(pack, ReadFile(PathOf(pack)).value_or("")) && Mount(PathOf(pack))) continue;
    LogWarning("The downloaded pack {0} is damaged and will be fetched again", pack.name);
    RemoveFile(PathOf(pack));
  }
}

ServiceResult<std::vector<Pack>> PackStore::FindUpdates(const std::vector<std::string>& labels) const {
  const HttpResponse response = device.Services().FetchPackManifest();
  if (!response.Ok()) return {.error = ServiceError{ServiceErrorCode::Unreachable, response.error}};
  std::optional<std::vector<Pack>> offered = ParseManifest(response.body);
  if (!offered) return {.error = ServiceError{ServiceErrorCode::BadAnswer, "The pack manifest is malformed"}};

  const std::vector<Pack> downloaded = DownloadedPacks();
  const std::vector<Pack> baked = BakedPacks();
  // A downloaded pack counts before the baked one of the same name. If the baked hash is A and the
  // downloaded one B, an offer of B is dropped, while C, or even A, stays.
  std::erase_if(*offered, [&](const Pack& pack) {
    const Pack* present = FindByName(downloaded, pack.name);
    if (!present) present = FindByName(baked, pack.name);
    return !HasAnyLabel(pack, labels) || (present && present->sha256 == pack.sha256);
  });
  return {std::move(*offered)};
}

ServiceResult<> PackStore::Download(const std::vector<Pack>& packs,
                                    const std::function<void(float)>& onProgress) const {
  const auto total = static_cast<double>(DownloadSize(packs));
  int64_t finished = 0;
  const auto report = [&](int64_t received) {
    // With packs of 30 and 70 bytes, the first finished and 35 bytes of the second received, this
    // reports 0.65. An empty batch reports nothing, so there is no division by its total of zero.
    if (onProgress) onProgress(static_cast<float>(static_cast<double>(finished + received) / total));
    return true;
  };
  ServiceResult<> result;
  for (const Pack& pack : packs) {
    result = Fetch(pack, report);
    if (!result.Ok()) break;
    finished += pack.size;
  }
  if (result.Ok()) result = Install(packs);
  // Also runs after a failure: packs fetched before it are not in the list, so they are deleted
  // unless they were in force already.
  RemoveUnused();
  return result;
}

std::vector<Pack> PackStore::BakedPacks() const {
  return ParseManifest(ReadFile(JoinPath(bakedFolder, kBakedManifest)).value_or("")).value_or(std::vector<Pack>());
}

std::string PackStore::BakedStamp() const {
  return ToHex(Sha256(ReadFile(JoinPath(bakedFolder, kBakedManifest)).value_or("")));
}

std::vector<Pack> PackStore::DownloadedPacks() const {
  const std::optional<std::string> list = ReadFile(JoinPath(downloadFolder, kDownloadList));
  // A list made over another baked manifest is ignored as a whole, so that its downloads do not
  // hide baked content they were not made for.
  if (!list || Json::Parse(*list).value_or(Json())["baked"].AsString() != BakedStamp()) return {};
  std::vector<Pack> packs = ParseManifest(*list).value_or(std::vector<Pack>());
  std::erase_if(packs, [this](const Pack& pack) { return !FileExists(PathOf(pack)); });
  return packs;
}

// Named by content, so that a new pack never overwrites one that is in use.
std::string PackStore::PathOf(const Pack& pack) const { return JoinPath(downloadFolder, pack.sha256 + ".zip"); }

ServiceResult<> PackStore::Fetch(const Pack& pack, const std::function<bool(int64_t)>& onProgress) const {
  const HttpResponse response = device.Services().FetchPack(pack.name, pack.size, onProgress);
  if (!response.Ok()) return {.error = Failure(ServiceErrorCode::Unreachable, pack, response.error)};
  // Checked in memory before anything is written. The test that the pack opens comes last, as it
  // needs the file on disk.
  if (!Matches(pack, response.body)) {
    return {.error = Failure(ServiceErrorCode::BadAnswer, pack, "The pack is incomplete or altered")};
  }
  if (!MakeFolders(downloadFolder) || !WriteFileAtomically(PathOf(pack), response.body)) {
    return {.error = Failure(ServiceErrorCode::Refused, pack, "The pack could not be stored")};
  }
  if (!IsPack(PathOf(pack))) return {.error = Failure(ServiceErrorCode::BadAnswer, pack, "The pack cannot be opened")};
  return {};
}

ServiceResult<> PackStore::Install(const std::vector<Pack>& packs) const {
  std::vector<Pack> inForce = DownloadedPacks();
  // With a and b in force, installing a new b and c makes the list a, new b, c.
  std::erase_if(inForce, [&](const Pack& old) { return FindByName(packs, old.name) != nullptr; });
  inForce.insert(inForce.end(), packs.begin(), packs.end());

  Json entries = Json::Array();
  for (const Pack& pack : inForce) {
    // Labels are not kept, as FindUpdates filters by those in the host's manifest.
    entries.Push(Json::Object({{"name", pack.name}, {"size", pack.size}, {"sha256", pack.sha256}}));
  }
  const Json list = Json::Object({{"baked", BakedStamp()}, {"packs", entries}});
  // Up to this write the old list holds, so a failure leaves the old packs in force.
  if (!MakeFolders(downloadFolder) || !WriteFileAtomically(JoinPath(downloadFolder, kDownloadList), list.Dump())) {
    return {.error = ServiceError{ServiceErrorCode::Refused, "The list of packs could not be stored"}};
  }
  for (const Pack& pack : packs) Mount(PathOf(pack));
  return {};
}

void PackStore::RemoveUnused() const {
  const std::vector<Pack> inForce = DownloadedPacks();
  for (const std::string& name : ListFolder(downloadFolder)) {
    const std::string path = JoinPath(downloadFolder, name);
    const auto isAt = [&](const Pack& pack) { return PathOf(pack) == path; };
    if (name == kDownloadList || std::any_of(inForce.begin(), inForce.end(), isAt)) continue;
    // Unmounting waits for running reads and comes first, so that the mount no longer uses the
    // file when it is removed.
    Unmount(path);
    RemoveFile(path);
  }
}

}  // namespace zorvane::content
