// The analytics events with a fixed name. Each is sent under the name of its value.
#pragma once

#include <string_view>

namespace zorvane {

// clang-format off
#define ZORVANE_ANALYTICS_EVENTS(EVENT) \
  EVENT(first_open) EVENT(app_open) EVENT(chptr01_ep03) EVENT(chptr01_ep06) EVENT(chptr01_ep09) \
  EVENT(lulo_play_roket) EVENT(lulo_play_hat) EVENT(lulo_play_bomb) EVENT(lulo_play_saw) EVENT(lulo_play_shopquiz) \
  EVENT(lulo_play_stopwatch) EVENT(lulo_play_x_btn) EVENT(lulo_exit_out) EVENT(lulo_exit_ad) EVENT(arcade_run) \
  EVENT(arcade_rps) EVENT(arcade_die) EVENT(arcade_wemtri) EVENT(arcade_waitlist) EVENT(arcade_vudivere) \
  EVENT(arcade_run_result) EVENT(arcade_rps_result) EVENT(arcade_die_result) EVENT(arcade_wemtri_result) \
  EVENT(arcade_waitlist_result) EVENT(arcade_run_retry) EVENT(arcade_rps_retry) EVENT(arcade_die_retry) \
  EVENT(arcade_wemtri_retry) EVENT(arcade_waitlist_retry) EVENT(arcade_vudivere_retry) EVENT(ad_hd_magic) \
  EVENT(ad_hd_energ) EVENT(ad_mk_energ) EVENT(ad_mk_coin) EVENT(ad_mk_volt) EVENT(ent_day_clear) \
  EVENT(mission_rwd_chptr) EVENT(tutorial_complete_lobby) EVENT(tutorial_complete_findpicture) \
  EVENT(tutorial_complete_energy) EVENT(tutorial_complete_gamepack) EVENT(tutorial_complete_puzzleitem) \
  EVENT(nubb_banner) EVENT(arcade_run_score) EVENT(arcade_rps_score) EVENT(arcade_die_score) \
  EVENT(arcade_wemtri_score) EVENT(arcade_waitlist_score) EVENT(arcade_vudivere_score) EVENT(zimzam_event_quiz) \
  EVENT(shop_coupon_profile_buy)
// clang-format on

enum class EAnalyticsLogEvent {
// Turns each entry of the list into an enumerator, so EVENT(first_open) becomes `first_open,`. It
// is undefined right after use, since it serves this one expansion.
#define ZORVANE_ENUMERATOR(name) name,
  // The values count up from 0 in the order of the list: first_open is 0, app_open 1, chptr01_ep03
  // 2. EventName uses the value as an index into a table expanded from the same list, so the two
  // cannot drift apart. An enumerator added by hand outside the list, or given its own number,
  // would break that. Renaming an entry also changes the name that is sent.
  ZORVANE_ANALYTICS_EVENTS(ZORVANE_ENUMERATOR)
#undef ZORVANE_ENUMERATOR
};

// For the names that are put together: Format("{0}{1}", EventName(EAnalyticsLogEvent::arcade_run_score), band).
std::string_view EventName(EAnalyticsLogEvent event);

}  // namespace zorvane
