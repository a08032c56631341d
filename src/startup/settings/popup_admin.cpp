/*
 * Edits the user's records in memory, then saves them. EditedValues is the table behind the upper
 * half: it pairs each input with the number it changes, and the view, OnEnable and
 * OnClickChangeData all go by its order. The lower half adds and removes finds, identified by the
 * three numbers that EnteredFind reads. After a change to the finds the list of rows is drawn
 * again from the stored records.
 */
#include "startup/settings/popup_admin.h"

#include <algorithm>

#include "foundation/data_manager.h"
#include "foundation/list_extras.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/save/save_manager.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/rows.h"
#include "platform/device.h"

namespace zorvane {
namespace {

// Ties one input to one number. The value pointer leads into the user's live records, so writing
// through it is the edit itself.
struct EditedValue {
  const char* label;
  const char* inputName;
  EItemClass itemClass;
  int* value;
};

// In the order of OnClickChangeData's types.
std::vector<EditedValue> EditedValues() {
  using enum EItemClass;
  // The table is built anew on each call, so its pointers are taken fresh from the user and are
  // not kept between clicks.
  PUserInfo& info = User().userInfo;
  PFindObjectInfo& hunt = User().findObjectInfo;
  // The position decides everything: entry i belongs to valueInputs[i] and to type i + 1. Type 5,
  // for instance, is entry 4, timeResetItem. A new entry is best added at the end, so that
  // existing types keep their meaning.
  return {{"miniGameCoin", "inputFieldMiniGameCoin", MiniGameCoin, &info.miniGameCoin},
          {"diaCount", "inputFieldDia", GameCash, &info.diaCount},
          {"miniGameOpen", "inputFieldMiniGameOpen", MiniGameOpen, &info.miniGameOpen},
          {"wembelKey", "inputFieldWembelKey", WembelKey, &info.wembelKey},
          {"timeResetItem", "inputFieldTimeResetItem", TimeResetItem, &info.timeResetItem},
          {"foEnergy", "inputFieldFoEnergy", FOEnergy, &info.foEnergy},
          {"foItem1", "inputFieldFoItem1", FOItem, &hunt.foItem1},
          {"foItem2", "inputFieldFoItem2", FOItem, &hunt.foItem2},
          {"foItem3", "inputFieldFoItem3", FOItem, &hunt.foItem3}};
}

// A reference to the stored list, so adding or erasing through it changes the user's record
// directly.
std::vector<PFindObject>& Finds() { return User().findObjectInfo.findObjects; }

ui::View Labelled(const char* label, ui::View content) {
  return ui::Column(theme::Note(label, theme::kSmall), content) | ui::Gap(4);
}

// The index binds the input to its slot in valueInputs, while the button passes index + 1, since
// the types of OnClickChangeData count from 1.
ui::View ValueEditor(PopupAdmin& admin, const EditedValue& edited, int index) {
  ui::View input = theme::InputField("") | ui::Grow | ui::Name(edited.inputName) | ITEM(admin, valueInputs, index);
  ui::View apply =
      theme::RoundButton(theme::Sign::Check, ACTION(admin, OnClickChangeData, index + 1), theme::kGreen, 120);
  return Labelled(edited.label, ui::Row(input, apply) | ui::Gap(10) | ui::FillX) | ui::FillX;
}

ui::View PanelView(PopupAdmin& admin) {
  // Only the labels, the names and the number of entries are used for the layout. The numbers
  // themselves are filled in by OnEnable.
  const std::vector<EditedValue> values = EditedValues();
  ui::View editors = ui::Grid(3, ui::Repeat(values.size(), [&](int i) { return ValueEditor(admin, values[i], i); })) |
                     ui::Gap(30, 16) | ui::FillX;
  ui::View find = ui::Row(Labelled("questID", theme::InputField("") | FIELD(admin, inputFieldQuestID)) | ui::Grow,
                          Labelled("uid", theme::InputField("") | FIELD(admin, inputFieldUID)) | ui::Grow,
                          Labelled("id", theme::InputField("") | FIELD(admin, inputFieldID)) | ui::Grow) |
                  ui::Gap(30) | ui::FillX;
  return theme::Sheet(
      {.title = "Admin", .close = ACTION(admin, Hide), .ribbon = theme::kTrack, .width = 1520, .height = 2400}, editors,
      theme::Heading("findObjects"), find,
      theme::ButtonRow(theme::Button("Remove", ACTION(admin, OnClickFORemove), {theme::kRed}),
                       theme::Button("Add", ACTION(admin, OnClickFOAdd))),
      theme::Well(ui::Scroll(ui::Column() | ui::Align(ui::kTopLeft) | FIELD(admin, transObjectGroup)) | ui::Grow) |
          ui::Grow);
}

}  // namespace

// Runs when the panel is shown, so the inputs start from the current values, and text typed
// earlier but not applied is replaced. valueInputs must by then hold an input for each entry of
// the table.
void PopupAdmin::OnEnable() {
  const std::vector<EditedValue> values = EditedValues();
  for (size_t i = 0; i < values.size(); ++i) valueInputs[i]->SetText(std::to_string(*values[i].value));
  ClearFindInputs();
  OnReflashFindObject();
}

void PopupAdmin::OnClickChangeData(int type) {
  const std::vector<EditedValue> values = EditedValues();
  if (type >= 1 && type <= std::ssize(values)) {
    TextInput& input = *valueInputs[type - 1];
    const std::optional<int> entered = ListExtras::ParseInt(input.GetText());
    if (!entered) return;
    *values[type - 1].value = *entered;
    // Writes the parsed number back, so the input shows what was stored rather than the text as
    // typed.
    input.SetText(std::to_string(*entered));
    // Tells listeners which item class changed. The three foItem values share FOItem, so the class
    // alone does not say which of them it was.
    DataManager::Instance().OnReflashRewardCount.Fire(values[type - 1].itemClass);
  }
  // The table spans both records, foItem1 to foItem3 in the one and the rest in the other, so both
  // are saved whichever value was edited.
  Save(ESaveData::FindObjectInfo);
  Save(ESaveData::UserInfo);
  ShowNotice("데이터 변경 완료");
}

void PopupAdmin::OnClickFOAdd() {
  const std::optional<PFindObject> find = EnteredFind();
  if (!find) return;
  // AddUnique refuses a find that is already there and leaves the list alone. The inputs then keep
  // their numbers for correction, and nothing is saved.
  if (!AddUnique(Finds(), *find)) return ShowNotice("해당 QuestID, UID, ID에 해당하는 오브젝트가 이미 있습니다.");

  ClearFindInputs();
  Save(ESaveData::FindObjectInfo);
  OnReflashFindObject();
  ShowNotice("숨은 그림 추가 완료(찾은 처리 완료)");
}

void PopupAdmin::OnClickFORemove() {
  const std::optional<PFindObject> find = EnteredFind();
  if (!find) return;
  // Finds returns the same list at each call, which is what lets iterators from separate calls be
  // used together here and in the erase below.
  const auto stored = std::find(Finds().begin(), Finds().end(), *find);
  if (stored == Finds().end()) return ShowNotice("해당 QuestID, UID, ID에 해당하는 오브젝트가 없습니다.");
  Finds().erase(stored);
  Save(ESaveData::FindObjectInfo);
  OnReflashFindObject();
  ShowNotice("숨은 그림 제거 완료(찾은 처리 삭제)");
}

// Makes the rows match the finds: row i shows find i. It has to be called after each change to the
// list, as the rows hold only text and do not follow the records.
void PopupAdmin::OnReflashFindObject() {
  ReflashRows<Text>(
      *transObjectGroup, Finds().size(), [] { return ui::Label("", theme::kLabel.Sized(46)) | ui::Name("txObject"); },
      [](Text& row, int i) {
        const PFindObject& find = Finds()[i];
        row.SetText(Format(" - 퀘스트ID: {0}   /  id : {1}  /  uid : {2}", find.questID, find.id, find.uid));
      });
}

// Gives a find only if all three inputs are whole numbers; otherwise the callers return without a
// notice.
std::optional<PFindObject> PopupAdmin::EnteredFind() const {
  const std::optional<int> questID = ListExtras::ParseInt(inputFieldQuestID->GetText());
  const std::optional<int> uid = ListExtras::ParseInt(inputFieldUID->GetText());
  const std::optional<int> id = ListExtras::ParseInt(inputFieldID->GetText());
  if (!questID || !uid || !id) return std::nullopt;
  // Designated initializers must follow the order in which the members are declared, hence uid
  // first, although the form asks for questID first.
  return PFindObject{.uid = *uid, .id = *id, .questID = *questID};
}

void PopupAdmin::ClearFindInputs() {
  // A zero, not an empty text, so that the inputs still parse: a field left untouched counts as 0.
  for (const Ref<TextInput>& input : {inputFieldQuestID, inputFieldUID, inputFieldID}) input->SetText("0");
}

ui::View AdminPanelView() {
  if (Device::Current().GetSettings().buildKind != BuildKind::Internal) return {};
  ui::View panel = ui::Make<PopupAdmin>(PanelView) | ui::Hidden;
  // Taken before the panel is put into the stack. The button's action keeps a reference to it, so
  // the panel has to live as long as the button; both end up in the same stack.
  PopupAdmin& admin = *panel->Get<PopupAdmin>();
  ui::View button =
      theme::Button("Admin", {"OnClickAdmin", &admin, [&admin] { admin.Show(); }}, {theme::kTrack, 260, 100});
  return ui::Stack(std::move(button) | ui::Anchor(ui::kTop) | ui::Margin(0, 190), panel) | ui::Fill;
}

}  // namespace zorvane
