#include "startup/purchase_manager.h"

namespace zorvane {

void PurchaseManager::InitializePurchasing() {}

void PurchaseManager::Purchase(const std::string&) {}

std::string PurchaseManager::GetLocalizedPrice(const std::string&) const { return {}; }

}  // namespace zorvane
