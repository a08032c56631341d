// The boot screen's own texts. They ship apart from the string table, so that the boot can speak when that is
// unreadable.
#pragma once

#include <string>
#include <vector>

#include "foundation/tables/common_tables.h"

namespace zorvane {

// The ids of content/boot/strings.tsv.
enum class BootString {
  UpdateRequired = 1,
  Update,
  Quit,
  DownloadOffer,
  Download,
  Downloading,
  DownloadDone,
  DownloadFailed,
  ContentUnreadable = 20,
  Tagline,
  LegalNotice,
};

class BootStrings {
 public:
  void LoadLocalStringJson();
  // In the player's language; "Error" for an id without a row.
  std::string GetLocalString(BootString id) const;

 private:
  std::vector<StringData> listLocalString;
};

}  // namespace zorvane
