/*
 * Plays the part of a store with products from the offer table. Initialize keeps the listener and
 * reports the products or a failure to it, so it has to run before a purchase. InitiatePurchase
 * opens one sheet and remembers the product id, and the sheet's buttons then end the purchase
 * through the same listener. The chosen test card is kept from one sheet to the next.
 */
#include "startup/stand_ins/house_store.h"

#include <cmath>

#include "engine/draw/text_layout.h"
#include "foundation/json_manager.h"
#include "platform/device.h"
#include "startup/shop_ledger.h"
#include "startup/stand_ins/stand_in_faults.h"
#include "startup/stand_ins/system_sheet.h"
#include "strings/common.h"
#include "strings/online.h"

namespace zorvane {
namespace {

// A double, so that the division keeps the fraction for rounding: 2400 won are 1.66 dollars and
// round to 2, where whole numbers would give 1.
constexpr double kWonPerDollar = 1450;
constexpr int kTaiwanDollarsPerDollar = 30;

// A store prices in the currency of the device's region, whatever language the game is set to.
std::string PriceOf(const ShopData& offer) {
  // At least one dollar, so that a cheap offer never costs nothing or less. 4900 won give 3
  // dollars, shown as NT$90 or $2.99; 500 won round to 0, are raised to 1 and show as NT$30 or
  // $0.99.
  const long dollars = std::max(std::lround(offer.Cost_KR / kWonPerDollar), 1L);
  switch (Device::Current().GetSystemLanguage()) {
    case SystemLanguage::Korean:
      return PriceInWon(offer);
    case SystemLanguage::ChineseTraditional:
      return Format("NT${0:#,##0}", dollars * kTaiwanDollarsPerDollar);
    default:
      return Format("${0}.99", dollars - 1);
  }
}

// OnClickPay finds the buy button by the name "btStoreBuy", so the two must change together. The
// note on a declined payment is built hidden, and takes over when the card row is hidden.
ui::View ConfirmSheet(HouseStore& store, const ShopData& offer) {
  ui::View product = ui::Row(ui::Icon(OfferPicture(offer.UID), 240),
                             theme::Heading(StripTags(OfferTitle(offer)), theme::kHeading.Left()) | ui::Grow,
                             theme::Heading(PriceOf(offer), theme::kHeading.Sized(84))) |
                     ui::Gap(40) | ui::FillX;
  ui::View note = ui::Stack(theme::Note(Str::StoreChargesNothing)) | ui::Padding(40) | ui::FillX |
                  ui::Background({Rgb(0xE3F6DA), 44});
  ui::View card = ui::Row(theme::Note(Str::StorePayWith, theme::kBody.Left()) | ui::Grow,
                          theme::ButtonWith(ui::Row(ui::Icon("Icon/credit-card", 90),
                                                    ui::Label("", theme::kLabel.Sized(56)) | FIELD(store, txCard)) |
                                                ui::Gap(20),
                                            ACTION(store, OnClickCard), {kWhite, 900, 140}) |
                              ui::Name("btStoreCard")) |
                  ui::Gap(30) | ui::FillX;
  ui::View declined = ui::Stack(theme::Note(Str::StorePaymentDeclined)) | ui::Padding(40) | ui::FillX |
                      ui::Background({Rgb(0xFBE1E1), 44}) | ui::Hidden | FIELD(store, txDeclined);
  ui::View buttons = theme::ButtonRow(
      theme::Button(Str::Cancel, ACTION(store, OnClickCancel), {theme::kBlue}) | ui::Name("btStoreCancel"),
      theme::Button(Str::Buy, ACTION(store, OnClickPay)) | ui::Name("btStoreBuy"));
  return SystemSheet("Icon/shopping-bags", Str::StoreName,
                     ui::Views::Of(product, note, std::move(card) | FIELD(store, objPayment), declined, buttons));
}

// A store answers for a card that declines as soon as it has asked the bank.
std::string CardName(bool isDeclined) { return Localize(isDeclined ? Str::StoreCardDeclines : Str::StoreCardApproves); }

}  // namespace

void HouseStore::Initialize(const std::vector<std::string>& productIds, StoreListener& newListener) {
  listener = &newListener;
  // The ids are copied into the callback, because the caller's list may be gone when it runs. The
  // listener is kept as a plain pointer and has to outlive its use here.
  AfterReal(0, [this, productIds] {
    if (!Device::Current().IsOnline()) return listener->OnInitializeFailed("PurchasingUnavailable", "No connection");
    if (StandInFaults::Has(StandInFault::StoreStart))
      return listener->OnInitializeFailed("PurchasingUnavailable", "The store is closed");
    std::vector<StoreProduct> products;
    for (const std::string& id : productIds) {
      // An id that is not in the offer table is left out without an error, so the listener may get
      // fewer products than it asked for.
      const ShopData* offer = FindRow(&ShopData::ProductID, id);
      if (offer) products.push_back({id, PriceOf(*offer), !StandInFaults::Has(StandInFault::StoreProducts)});
    }
    listener->OnInitialized(products);
  });
}

void HouseStore::InitiatePurchase(const std::string& productId) {
  const ShopData* offer = FindRow(&ShopData::ProductID, productId);
  // Only one sheet at a time: openProductId holds a single purchase, and a second one would
  // overwrite it. The refusal leaves the open sheet as it is.
  if (!offer || sheet) {
    AfterReal(0, [this, productId] { listener->OnPurchaseFailed(productId, "ProductUnavailable"); });
    return;
  }
  openProductId = productId;
  wasDeclined = false;
  sheet = ShowAboveGame(*this, ConfirmSheet(*this, *offer));
  // txCard is filled while ConfirmSheet builds the view, so the text can only be set afterwards.
  txCard->SetText(CardName(isCardDeclined));
}

void HouseStore::OnClickCard() {
  isCardDeclined = !isCardDeclined;
  txCard->SetText(CardName(isCardDeclined));
}

void HouseStore::OnClickPay() {
  if (!isCardDeclined && !StandInFaults::Has(StandInFault::StorePayment)) {
    sheet->Destroy();
    return listener->ProcessPurchase(openProductId);
  }
  // The sheet says so, and the purchase ends as failed when the player closes it.
  wasDeclined = true;
  // With the card and the buy button gone, cancelling is the only way on, so a declined purchase
  // cannot be tried again on the same sheet.
  objPayment->Hide();
  sheet->Find("btStoreBuy")->Hide();
  txDeclined->Show();
}

void HouseStore::OnClickCancel() {
  sheet->Destroy();
  listener->OnPurchaseFailed(openProductId, wasDeclined ? "PaymentDeclined" : "UserCancelled");
}

}  // namespace zorvane
