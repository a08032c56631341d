// The red dots. It holds one flag for each kind of badge and has no timer: whoever changes what a badge counts calls
// ReflashData for that kind.
#pragma once

#include <map>

#include "foundation/enums.h"
#include "foundation/singleton.h"

namespace zorvane {

class NotifyManager : public Singleton<NotifyManager> {
 public:
  Subject<ENotifyType> OnNotifyReflash;

  void Init() {}
  // Works the flag out anew and announces the kind, whether or not it changed.
  void ReflashData(ENotifyType type);
  bool GetData(ENotifyType type) const;

  void Start() override;

 private:
  std::map<ENotifyType, bool> dicNotifys;
};

}  // namespace zorvane
