// The screen-wide banner that opens an episode or a bonus stage. Its button slides it away, and then it closes.
#pragma once

#include "foundation/popup/popup_box.h"

namespace zorvane {

struct BannerClips {
  const char* open;
  const char* close;
};

// The whole view of `popup`: a picture, with words on cream below it and the start button on its lower edge.
ui::View EpisodeBannerView(PopupBoxBase& popup, BannerClips clips, ui::View picture, ui::View words);

}  // namespace zorvane
