// The player's whole progress as one JSON document, for the cloud save.
#pragma once

#include <string>
#include <string_view>

namespace zorvane {

// Stamps the player's record with the time of the upload first.
std::string BuildCloudDocument();

// Replaces every record of the hub, without the after-load repair; a key that the document lacks gets its new-record
// value. A text that cannot be mapped changes nothing, and gives false and the reason. The caller saves the blocks.
bool ApplyCloudDocument(std::string_view text, std::string* error = nullptr);

}  // namespace zorvane
