// A developer's panel for editing the player's currencies, tools and finds by hand. It lies in the lobby, behind a
// button that only the Internal build has.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/text_input.h"
#include "engine/ui/view.h"
#include "foundation/records/hunt_records.h"

namespace zorvane {

class PopupAdmin : public Component {
 public:
  void OnEnable() override;
  // Applies input 1 to 9. An input that is no whole number changes nothing.
  void OnClickChangeData(int type);
  void OnClickFOAdd();
  void OnClickFORemove();
  void OnReflashFindObject();

  std::vector<Ref<TextInput>> valueInputs;
  Ref<TextInput> inputFieldQuestID;
  Ref<TextInput> inputFieldUID;
  Ref<TextInput> inputFieldID;
  Ref<Node> transObjectGroup;

 private:
  std::optional<PFindObject> EnteredFind() const;
  void ClearFindInputs();
};

// The button and its hidden panel, to be laid over a screen. Nothing in a Real build.
ui::View AdminPanelView();

}  // namespace zorvane
