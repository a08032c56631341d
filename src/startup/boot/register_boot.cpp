/*
 * Registers the boot part's two scenes, its popups and the resource holder, by handing over the
 * functions that build them. RegisterBoot builds nothing itself, so it has to run before anything
 * asks for one of these by its key or type.
 */
#include "startup/boot/register_boot.h"

#include "foundation/scenes.h"
#include "startup/boot/login_manager.h"
#include "startup/boot/logo_manager.h"
#include "startup/boot/popup_box_push_notification.h"
#include "startup/boot/popup_box_update_news.h"

namespace zorvane {
namespace {

// A damaged installation has no holder.
std::unique_ptr<Node> ResourceHolder() {
  ui::View holder = ui::Stack() | ui::Name("Auto_ResourceHolder");
  std::vector<Sprite>& sprites = holder->AddComponent<ResourceReferenceHolder>().sprites;
  for (const char* key : {"Ui/CloudBank", "Item/Energy", "Item/Volt", "Item/Cash", "Item/Coin", "None"}) {
    // emplace_back returns the sprite just added, which tests false if it could not be found. One
    // such key is enough to give up: the half-filled holder is destroyed on return and the caller
    // gets null.
    if (!sprites.emplace_back(key)) return nullptr;
  }
  return holder;
}

}  // namespace

void RegisterBoot() {
  RegisterScene(ESceneType::Logo, [](Node& root) { root.Add(ui::ScreenCanvas(ui::Make<LogoManager>(LogoView))); });
  RegisterScene(ESceneType::Login, [](Node& root) { root.Add(ui::ScreenCanvas(ui::Make<LoginManager>(LoginView))); });
  World::Current().RegisterTemplate(kResourceHolderKey, ResourceHolder);
  RegisterPopup<PopupBoxPushNotification>(PopupBoxType::PopupBoxPushNotification, PushNotificationView);
  RegisterPopup<PopupBoxUpdateNews>(PopupBoxType::PopupBoxUpdateNews, UpdateNewsView);
}

}  // namespace zorvane
