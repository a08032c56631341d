/*
 * Builds the three looks of an offer cell. Cell makes the component, gives it its id and lets a
 * look lay out the nodes and bind them to the component's fields. Pictures, goods lines and the
 * choice of parts come from the tables at this point, while name, price and counts stay empty
 * until InitData writes them. All looks share BuySlot, whose fields the price code needs.
 */
#include "engine/draw/painter.h"
#include "foundation/json_manager.h"
#include "foundation/sprite_manager.h"
#include "lobby/shop/ui_shop_content.h"
#include "startup/shop_ledger.h"
#include "strings/shop.h"

namespace zorvane {
namespace {

constexpr float kBuyButtonHeight = 136;

// Reads the table because the cell has no offer data yet while its view is being built. An id
// without a row counts as no ad offer.
bool IsAdOffer(int uid) {
  const ShopData* offer = FindRow(&ShopData::UID, uid);
  return offer && offer->CostType == ECostType::Ads;
}

// The buy button, and in its place the plate that says why there is none.
ui::View BuySlot(UIShopContent& cell, float height = kBuyButtonHeight) {
  // Icon and text scale with the slot: about 76 and 61 at the usual height of 136, and 54 and 43
  // at the badge's 96.
  ui::View price = ui::Row(ui::Icon({}, height * 0.56f) | FIELD(cell, imgPriceIcon),
                           ui::Label("", theme::kOutlined.Sized(height * 0.45f)) | FIELD(cell, txPrice)) |
                   ui::Gap(10);
  ui::View button =
      theme::ButtonWith(std::move(price), ACTION(cell, OnClickBuy), {.width = Box::kAuto, .height = height}) |
      ui::FillX | FIELD(cell, btBuy);
  // Only ad offers get the dot. For the others objNotify stays unset, which OnReflashUI tolerates.
  if (IsAdOffer(cell.shopUID)) button->Add(theme::RedDot(60) | FIELD(cell, objNotify));
  // The plate fills the same slot beneath the button and starts hidden. OnReflashUI swaps the two,
  // so the card keeps its size when an offer sells out.
  ui::View soldOut =
      ui::Stack(ui::Label(Localize(Str::SoldOut), theme::kLabel.Sized(height * 0.38f).Colored(theme::kFaintInk))) |
      ui::Padding(20, 0) | ui::Fill | ui::Background({Rgb(0xEFE4CF), height / 3}) | ui::Hidden |
      FIELD(cell, objBuyDisable);
  return ui::Stack(soldOut, button) | ui::Height(height);
}

ui::View OwnedTag(UIShopContent& cell) {
  return theme::Tag(Str::ShopOwned, theme::kTeal) | ui::Hidden | FIELD(cell, objOwned);
}

Color DiscColor(EItemClass itemClass) {
  switch (itemClass) {
    case EItemClass::FOEnergy:
    case EItemClass::MiniGameCoin:
      return Rgb(0xFFF0C2);
    case EItemClass::GameCash:
      return Rgb(0xDDF5CE);
    case EItemClass::TimeResetItem:
      return Rgb(0xEDE3FF);
    default:
      return Rgb(0xDDF0FF);
  }
}

ui::View Tile(UIShopContent& cell) {
  const ShopGoodsData* goods = FindRow(&ShopGoodsData::UID, cell.shopUID);
  const EItemClass itemClass = goods ? goods->RewardType1 : EItemClass::Empty;
  const bool isProfile = itemClass == EItemClass::Profile;
  const Sprite sprite = OfferPicture(cell.shopUID);
  // True when the offer's picture is just the icon of its item. That icon is drawn at 180, well
  // inside the disc of 250, while other pictures get 256 and reach slightly past it.
  const bool isSingleItem = goods && !isProfile && sprite == ItemSprite(itemClass, goods->RewardType2);

  ui::View picture = ui::Stack(ui::Icon(sprite, isSingleItem ? 180 : 256) | ui::Float) | ui::Size(250) |
                     ui::Background({DiscColor(itemClass), kRound});
  // A profile shows the owned tag where other goods show their amount, so a tile binds either
  // objOwned or txItemCount, never both.
  picture->Add(isProfile
                   ? OwnedTag(cell) | ui::Pin(ui::kBottom, 0, 14)
                   : ui::Label("", theme::kOutlined.Sized(64)) | ui::Pin(ui::kBottom, 0, 2) | FIELD(cell, txItemCount));
  const ShopData* offer = FindRow(&ShopData::UID, cell.shopUID);
  // An unlimited offer has a BuyCount of -1 and gets no count line; txBuyCount then stays unset
  // and is skipped when the count is written.
  const bool isLimited = offer && offer->BuyCount >= 0;
  ui::View count = isLimited ? ui::Label("", theme::kSmall.Sized(40)) | FIELD(cell, txBuyCount) : ui::View();
  return theme::Card(ui::Label("", theme::kLabel.Sized(52)) | FIELD(cell, txShopName),
                     std::move(picture) | ui::Margin(0, 0, 0, 36), count, BuySlot(cell) | ui::FillX) |
         ui::Gap(8) | ui::Padding(22, 22, 22, 42) | ui::FillX;
}

// The layers go from back to front: a shifted shadow, the full shape in ink, then the fill shrunk
// by the outline so that an ink edge remains. The fill's radius shrinks by the same amount, which
// keeps that edge even around the corners.
void PaintBundle(Painter& painter, const Rect& rect, Color fill) {
  constexpr float kRadius = 56;
  painter.FillRect(rect.Moved({0, -10}), theme::kShadow, kRadius);
  painter.FillRect(rect, theme::kInk, kRadius);
  painter.FillRect(rect.Grown(-theme::kOutline), {theme::Lighter(fill, 0.12f), theme::Darker(fill, 0.08f)},
                   kRadius - theme::kOutline);
}

ui::View GoodsLine(int uid) {
  ui::View line = ui::Row() | ui::Gap(30);
  for (const ShopGoodsData& goods : GoodsOf(uid)) {
    // The end of ads has no amount worth showing, so it gets words where other goods get an icon
    // and a number. An offer without goods gives an empty row.
    if (goods.RewardType1 == EItemClass::AdsRemove) {
      line->Add(ui::Label(Localize(Str::NoAdsBonus), theme::kOutlined.Sized(52)));
      continue;
    }
    line->Add(ui::Row(ui::Icon(ItemSprite(goods.RewardType1, goods.RewardType2), 96),
                      ui::Label(Format("{0}", goods.RewardValue), theme::kOutlined.Sized(56))) |
              ui::Gap(6));
  }
  return line;
}

ui::View Bundle(UIShopContent& cell, Color color, const theme::Caption& sticker) {
  constexpr float kHeight = 440;
  ui::View rays = ui::Stack(theme::Rays(1300, kWhite.WithAlpha(0.4f)) | ui::At(-380, 0)) | ui::Float | ui::Fill |
                  ui::Margin(16) | ui::Clipped;
  // The bob takes a value that depends on the id, 0.37 for offer 1 and 0.74 for offer 2, so
  // neighbouring bundles differ. The sparkles are bound to objDisable and therefore show while the
  // offer can be bought.
  ui::View picture =
      ui::Stack(theme::Glow(420, kWhite.WithAlpha(0.6f)),
                ui::Icon(OfferPicture(cell.shopUID), 370) | ui::Plays(theme::Bob(7, 2.6f, cell.shopUID * 0.37f)),
                theme::Sparkles({340, 320}, kWhite) | FIELD(cell, objDisable)) |
      ui::Width(400);
  // Buy count, owned tag and time left share one place. The time tag is bound twice: as a node to
  // be shown or hidden, and as the text that receives the remaining time.
  ui::View status = ui::Stack(ui::Label("", theme::kOutlined.Sized(46)) | FIELD(cell, txBuyCount), OwnedTag(cell),
                              theme::Tag("", theme::kInk, "Item/Clock") | ui::Hidden | FIELD(cell, objRemainingTime) |
                                  FIELD(cell, txRemainingTime));
  ui::View words =
      ui::Column(ui::Label("", theme::kOutlined.Sized(72)) | FIELD(cell, txShopName), GoodsLine(cell.shopUID),
                 ui::Row(std::move(status) | ui::Grow, BuySlot(cell) | ui::Width(400)) | ui::Gap(16) | ui::FillX) |
      ui::Gap(20) | ui::Grow;
  // The rays float, so they take no room in the row, and they are clipped to stay within the card.
  ui::View card = ui::Row(rays, picture, words) | ui::Padding(24, 0, 40, 10) | ui::Gap(10) | ui::Height(kHeight) |
                  ui::FillX | ui::Background(PaintBundle, color);
  if (sticker.given)
    card->Add(theme::Starburst(sticker, theme::kRed, 180) | ui::Rotate(14) | ui::Pin(ui::kTopLeft, 84, -76) |
              ui::Plays(theme::Pulse()));
  return card;
}

// The picture works as a buy button too, since the whole badge calls OnClickBuy. It binds no name,
// count or owned mark, and the negative gap pulls the button up over the picture's edge.
ui::View Badge(UIShopContent& cell) {
  ui::View picture =
      ui::Stack(theme::Rays(200), ui::Icon(OfferPicture(cell.shopUID), 176) | ui::Plays(theme::Wiggle())) |
      ui::Size(220) |
      ui::Background(
          {.color = theme::kCream, .radius = kRound, .outline = theme::kOutline, .outlineColor = theme::kInk});
  return ui::Column(picture, BuySlot(cell, 96) | ui::Width(230)) | ui::Gap(-24) |
         theme::Clickable(ACTION(cell, OnClickBuy));
}

template <class Look, class... Args>
ui::View Cell(int uid, Look look, const Args&... args) {
  return ui::Make<UIShopContent>([&](UIShopContent& cell) {
    // The id must be set before the look runs, because the looks read it for the picture, the
    // goods and the ad check. The node is then named after it, such as Offer27.
    cell.shopUID = uid;
    return look(cell, args...) | ui::Name(Format("Offer{0}", uid));
  });
}

}  // namespace

ui::View OfferTileView(int uid) { return Cell(uid, Tile); }
ui::View OfferBundleView(int uid, Color color, theme::Caption sticker) { return Cell(uid, Bundle, color, sticker); }
ui::View OfferBadgeView(int uid) { return Cell(uid, Badge); }

}  // namespace zorvane
