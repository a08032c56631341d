// Commands for the roads that need a failing service or something that the player's records do not show:
//
//   fault ad-load store-payment   makes the house ads or the house store fail in just these ways; alone, in none
//   offline on|off                takes the device off the network, or puts it back
//   opened TEXT                   the last address opened contains TEXT
#include <map>

#include "playtest/command.h"
#include "playtest/stage.h"
#include "startup/stand_ins/stand_in_faults.h"

namespace zorvane::playtest {
namespace {

Json SetFaults(Stage&, const Arguments& arguments) {
  using enum StandInFault;
  const std::map<std::string, StandInFault> known = {{"ad-consent", AdConsent},
                                                     {"ad-load", AdLoad},
                                                     {"ad-show", AdShow},
                                                     {"store-start", StoreStart},
                                                     {"store-products", StoreProducts},
                                                     {"store-payment", StorePayment}};
  std::set<StandInFault>& active = StandInFaults::Instance().active;
  active.clear();
  for (std::size_t i = 0; i < arguments.Count(); ++i) {
    if (!known.contains(arguments.Word(i))) throw std::runtime_error("unknown fault: " + arguments.Word(i));
    active.insert(known.at(arguments.Word(i)));
  }
  return {};
}

Json SetOffline(Stage&, const Arguments& arguments) {
  Device::Current().SetOffline(arguments.Word(0) == "on");
  return {};
}

Json Opened(Stage&, const Arguments& arguments) {
  const std::vector<std::string>& urls = Device::Current().Record().openedUrls;
  if (urls.empty()) throw std::runtime_error("no address was opened");
  if (urls.back().find(arguments.Word(0)) == std::string::npos)
    throw std::runtime_error("the last address is " + urls.back());
  return urls.back();
}

const Command kCommands[] = {{"fault", SetFaults}, {"offline", SetOffline}, {"opened", Opened}};

}  // namespace
}  // namespace zorvane::playtest
