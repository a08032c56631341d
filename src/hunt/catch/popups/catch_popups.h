// The popups of catch mode. They are opened by type, with the records of "foundation/popup/params/catch_params.h".
#pragma once

namespace zorvane {

void RegisterCatchPopups();

// Its parts, one to a file.
void RegisterCatchBanners();
void RegisterCatchCartoon();
void RegisterCatchGuides();
void RegisterCatchResults();

}  // namespace zorvane
