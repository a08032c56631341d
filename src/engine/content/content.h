// The game's baked content, read by key: a path such as "Tables/Item.json", parted by '/'. The mounted folders and zip
// packs form one tree, and a key cannot reach outside it. Any thread may read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane::content {

// Adds a folder or a zip file. Its files hide those of the same key that were mounted earlier.
bool Mount(const std::string& path);
void Unmount(const std::string& path);
void UnmountAll();
// Whether the file could be mounted.
bool IsPack(const std::string& path);

std::optional<std::string> Read(std::string_view key);
// At most the first `bytes` bytes, for a look at a file's header.
std::optional<std::string> ReadHead(std::string_view key, size_t bytes);
// Whether a file, not a folder, has this key.
bool Exists(std::string_view key);
// The names of the files and folders directly inside `folder`, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace zorvane::content
