/*
 * Builds the banner view that episode popups share and runs its exit. EpisodeBannerView wraps the
 * caller's picture and words in an EpisodeBanner component and gives it the name of the closing
 * clip. The start button only plays that clip; the clip's event at its end calls the popup's own
 * OnClickClose, so the popup stays up until the banner has slid away.
 */
#include "hunt/quests/popups/episode_banner.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/theme/theme.h"
#include "strings/common.h"

namespace zorvane {

class EpisodeBanner : public Component {
 public:
  void Start() override { AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Sparkle"); }
  void OnClickStart() {
    // A second tap during the slide is ignored, since replaying the clip would put off the event
    // that closes the popup.
    if (animEpisode->IsPlaying(closeClip)) return;
    animEpisode->Play(closeClip);
    AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Swoosh01");
  }

  Ref<Animator> animEpisode;
  std::string closeClip;
};

ui::View EpisodeBannerView(PopupBoxBase& popup, BannerClips clips, ui::View picture, ui::View words) {
  const Clip open =
      Clip(clips.open).On("banner").Alpha({{0, 0}, {0.15, 1}}).ScaleY({{0, 0.92}, {0.3, 1, Ease::OutBack}});
  // The event shares its time, 0.4, with the last keys of the fade and the slide; a longer slide
  // needs a later event.
  const Clip close = Clip(clips.close)
                         .Alpha({{0.2, 1}, {0.4, 0}})
                         .On("banner")
                         .X({{0, 0}, {0.4, -1700, Ease::InBack}})
                         .Event(0.4, "OnClickClose");
  return ui::Make<EpisodeBanner>([&](EpisodeBanner& banner) {
    banner.closeClip = clips.close;
    ui::View foot = ui::Stack(words) | ui::Padding(60, 46, 60, 150) | ui::FillX | ui::Background({theme::kCream});
    ui::View start = theme::Button(Str::Start, ACTION(banner, OnClickStart), {.width = 640, .height = 200});
    start->AddName("OnClickClose");  // it is also the only way to close the popup
    return theme::Overlay(ui::Column(picture, foot, std::move(start) | ui::Pin(ui::kBottom, 0, -10)) |
                          ui::Padding(0, 24) | ui::FillX | ui::Background({theme::kFrame}) | ui::Name("banner")) |
           ui::Plays(open) | ui::HasClip(close) | ui::OnEvent(ACTION(popup, OnClickClose)) | FIELD(banner, animEpisode);
  });
}

}  // namespace zorvane
