// The popups that explain catch mode: its opening, the magnifier, and the recipe book while it is empty.
#include "foundation/audio/audio_manager.h"
#include "foundation/popup/popup_box.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "hunt/catch/popups/catch_popups.h"
#include "strings/common.h"
#include "strings/quests.h"

namespace zorvane {

class PopupBoxCatchModeOpen : public Popup<> {
 public:
  void Start() override { AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Unlock"); }
};

class PopupBoxCatchMagnifierGuide : public Popup<> {
 public:
  // Closing the guide fires the event on which the scene gives a magnifier and uses it at once, so
  // the button leads straight into a try.
  void Close() override { User().OnCatchWembelMagnifierGuide.Fire(); }
};

class PopupBoxCatchRecipeGuide : public Popup<> {};

namespace {

// The picture is not owned, so it must outlive the step; the callers here pass string literals.
struct Step {
  const char* picture;
  StringId caption;
};

ui::View Scene(Sprite backdrop, ui::Views figures) {
  return theme::Banner(backdrop, 1260, 560) | ui::With(ui::Stack(figures));
}

// Puts an arrow before each card but the first, so three steps give five children. Their width, 3
// cards of 350, 2 arrows of 64 and 4 gaps of 16, comes to 1242, just under the 1260 of the banner
// above.
ui::View Steps(const std::vector<Step>& steps) {
  ui::Views row;
  for (const Step& step : steps) {
    // Compares addresses, so step has to stay a reference; a copy would never equal the first
    // element, which would then get an arrow too.
    if (&step != &steps.front()) row.Add(theme::Symbol(theme::Sign::Right, 64, theme::kOrange));
    row.Add(theme::Card(ui::Icon(step.picture, 190), theme::Note(step.caption, theme::kLabel.Sized(42))) |
            ui::Padding(12, 24, 12, 34) | ui::Width(350));
  }
  return ui::Row(row) | ui::Gap(16);
}

ui::View OpenView(PopupBoxCatchModeOpen& popup) {
  const auto wembel = [](int i) {
    // One disguise for each of the three figures that Repeat makes, set at -370, 0 and 370.
    constexpr const char* kDisguises[] = {"Catch/WembelHat", "Catch/WembelShades", "Catch/WembelCrown"};
    return ui::Icon(kDisguises[i], 320) | ui::At((i - 1) * 370, -80) | ui::Plays(theme::Bob(16, 1, i * 0.3f));
  };
  return theme::Sheet(
      {.title = Str::CatchOpenTitle, .ribbon = theme::kPurple, .mascot = "Mascot/Grumbo_Surprised", .confetti = true},
      Scene("Catch/Street", ui::Repeat(3, wembel)), theme::Note(Str::CatchOpenLine),
      Steps({{"Catch/Net", Str::CatchStepCatch},
             {"Icon/teapot", Str::CatchStepFind},
             {"Catch/Page", Str::CatchStepRecipe}}),
      theme::Button(Str::Ok, ACTION(popup, OnClickClose)));
}

ui::View MagnifierView(PopupBoxCatchMagnifierGuide& popup) {
  // The glass comes to rest over the right bush at 1.1 and moves off at 2.8, the span in which the
  // Wembel is to be seen.
  const Clip search = Clip().X({{0, -560}, {1.1, 0}, {2.8, 0}, {3.4, -560}}).Loop();
  // Lasting stretches this clip to the 3.4 seconds of search. Its last key is at 2.8, and without
  // the stretch it would loop sooner and drift away from the glass.
  const Clip reveal = Clip().Scale({{1.1, 0}, {1.35, 1, Ease::OutBack}, {2.6, 1}, {2.8, 0}}).Lasting(3.4f).Loop();
  const auto bush = [](float x) { return ui::Picture("Scenery/bush", 320) | ui::At(x, -140); };
  // The Wembel comes last in the stack, so he is drawn over the glass and the bush.
  ui::Views figures =
      ui::Views::Of(bush(230), bush(-330), ui::Icon("Item/Tool4", 460) | ui::At(290, -20) | ui::Plays(search),
                    ui::Icon("Mascot/Wembel_Surprised", 220) | ui::At(245, 40) | ui::Plays(reveal));
  return theme::Sheet({.title = Str::MagnifierGuideTitle, .ribbon = theme::kBlue, .mascot = "Mascot/Grumbo"},
                      Scene("Catch/Street", std::move(figures)), theme::Note(Str::MagnifierGuideLine),
                      theme::Button(Str::MagnifierGuideTry, ACTION(popup, OnClickClose), {.icon = "Item/Tool4"}));
}

// Shares the catch and recipe steps with OpenView, captions included, so a change to either string
// shows in both popups.
ui::View RecipeView(PopupBoxCatchRecipeGuide& popup) {
  return theme::Sheet(
      {.title = Str::RecipeGuideTitle, .ribbon = theme::kTeal, .mascot = "Mascot/Wembel"},
      Scene("Catch/Kitchen",
            ui::Views::Of(ui::Icon("Mascot/Brindlow_Sad", 400) | ui::At(-160, -50) | ui::Plays(theme::Bob()),
                          ui::Picture("Catch/Book", 190) | ui::At(190, 10) | ui::Plays(theme::Wiggle()))),
      theme::Note(Str::RecipeGuideLine),
      Steps({{"Item/Volt", Str::RecipeStepCharge},
             {"Catch/Net", Str::CatchStepCatch},
             {"Catch/Page", Str::CatchStepRecipe}}),
      theme::Button(Str::Ok, ACTION(popup, OnClickClose)));
}

}  // namespace

void RegisterCatchGuides() {
  RegisterPopup<PopupBoxCatchModeOpen>(PopupBoxType::PopupBoxCatchModeOpen, OpenView);
  RegisterPopup<PopupBoxCatchMagnifierGuide>(PopupBoxType::PopupBoxCatchMagnifierGuide, MagnifierView);
  RegisterPopup<PopupBoxCatchRecipeGuide>(PopupBoxType::PopupBoxCatchRecipeGuide, RecipeView);
}

}  // namespace zorvane
