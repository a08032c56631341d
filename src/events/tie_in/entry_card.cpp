/*
 * Photographs the entry card and saves the picture to the gallery. A press starts Capture, which
 * clears any flash, takes the picture, starts a new flash and leaves encoding and saving to a
 * worker. The flag isFilm turns further presses away until that worker has finished.
 */
#include "events/tie_in/entry_card.h"

#include "engine/draw/bitmap.h"
#include "engine/draw/renderer.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/format.h"

namespace zorvane {
namespace {

constexpr int kPictureSide = 1280;
constexpr double kSaveDelay = 0.1;
constexpr const char* kAlbum = "Zorvane";

}  // namespace

void PopupBoxEventZimzamEntry::Start() { txID->SetText(User().userGamerID); }

void PopupBoxEventZimzamEntry::OnClickClose() {
  Dismiss();
  ShowPopup(PopupBoxType::PopupBoxEventZimzam, PopupBoxBaseParam{.isNoTouch = false});
}

void PopupBoxEventZimzamEntry::OnClickSaveImage() {
  // Reads the old value and sets the flag in one step.
  if (std::exchange(isFilm, true)) return;
  onObject->Show();
  StartRoutine(Capture());
}

Routine PopupBoxEventZimzamEntry::Capture() {
  // What is left of the last flash must not be in this picture.
  flash.Stop();
  // A flash stopped halfway would otherwise leave its white plate showing.
  imgAnim->Hide();
  co_await NextFrame();
  Bitmap picture = Renderer::Current().Photograph(*rectCaptureInsta, kPictureSide, kPictureSide);
  AudioManager::Instance().PlaySFX("SFX/LuloShop/LS_SFX_CameraShutter");
  // Started only after the photograph, or the white would be in it.
  flash = StartRoutine(Flash());
  co_await Seconds(kSaveDelay);

  Device& device = Device::Current();
  const std::string name = Format("ScreenShot_{0:yyyy-MM-dd_HH-mm-ss}.png", device.LocalNow());
  RunOnWorker(
      [&device, name, picture = std::move(picture)] { device.SaveToGallery(kAlbum, name, picture.EncodePng()); },
      [this] { isFilm = false; });
}

Routine PopupBoxEventZimzamEntry::Flash() {
  constexpr int kRiseSteps = 10;
  constexpr int kFadeSteps = 40;
  co_await FixedStep();
  imgAnim->Show();
  // Nine steps up, from 0.1 to 0.9, then 39 slower ones down, from 39/40 to 1/40.
  for (int step = 1; step < kRiseSteps; ++step) {
    imgAnim->alpha = static_cast<float>(step) / kRiseSteps;
    co_await FixedStep();
  }
  for (int step = kFadeSteps - 1; step > 0; --step) {
    imgAnim->alpha = static_cast<float>(step) / kFadeSteps;
    co_await FixedStep();
  }
  imgAnim->Hide();
}

}  // namespace zorvane
