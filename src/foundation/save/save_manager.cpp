/*
 * Carries saves and loads between the live records and the files. A save joins the waiting
 * requests; at a frame start, when no commit runs and retryAt has passed, all of them move to
 * committing, their records are copied, and a worker writes them as one commit. The answers mark
 * the requests done, which releases the coroutines awaiting them, and failed blocks wait again for
 * a later try. Loads read on a worker too, then fill the live records. Notices for the player are
 * held until a scene can show them. Deletes and SaveBeforeExit work on the calling thread.
 */
#include "foundation/save/save_manager.h"

#include <algorithm>
#include <optional>

#include "engine/core/time.h"
#include "foundation/links.h"
#include "foundation/localize.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/save/block_files.h"
#include "foundation/save/save_blocks.h"
#include "foundation/scenes.h"
#include "foundation/tables/common_tables.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "strings/common.h"

namespace zorvane {
namespace {

using WriteResult = BlockFiles::WriteResult;
using ReadResult = BlockFiles::ReadResult;

void Report(ESaveData block, const WriteResult& result) {
  switch (result.status) {
    case WriteResult::Status::Written:
      LogInfo("데이터 저장 완료 [ {0} ]", BlockName(block));
      break;
    case WriteResult::Status::SerializeFailed:
      LogError("Serialize 실패: {0}, 예외: {1}", BlockName(block), result.error);
      Links::Instance().saveErrorLog(result.error, std::string(BlockName(block)), "SaveToDisk");
      break;
    case WriteResult::Status::WriteFailed:
      LogError("데이터 저장 중 오류 발생: {0}", result.error);
      break;
    // Nothing to tell: a later write or delete of the block has passed this one.
    case WriteResult::Status::Superseded:
      break;
  }
}

}  // namespace

// One save of one block. The lists and the coroutines that await it share it, so it can leave a
// list while a coroutine still looks at isDone.
struct SaveManager::Request {
  ESaveData block;
  bool isRetry = false;  // of a block whose write failed, rather than asked for
  bool isDone = false;
  bool isWritten = false;
};

void SaveManager::Awake() {
  const Device& device = Device::Current();
  const Settings& settings = device.GetSettings();
  files = std::make_shared<BlockFiles>(device.DataFolder(), settings.savePassPhrase,
                                       settings.legacyKeyText + device.DeviceId(), settings.otherPassPhrases);
  // The count so far is the baseline, so only a change after this raises a notice.
  otherTroubleRuns = StorageTroubleRuns();
  World::Current().onFrameStart.Subscribe(this, [this] {
    // One commit runs at a time, and what is asked for meanwhile stays in waiting. After a failure
    // the delay holds back newly asked saves as well as the retries.
    if (committing.empty() && !waiting.empty() && Time::RealNow() >= retryAt) StartCommit();
    if (const uint64_t runs = StorageTroubleRuns(); runs != otherTroubleRuns) {
      otherTroubleRuns = runs;
      ReportStorageTrouble();
    }
    if (!noticesToTell.empty()) ShowNoticesWhenPossible();
  });
}

void SaveManager::SaveSync(ESaveData block) { Enqueue(block); }

// Ends when the try is over, whether or not the block was written; a failed write goes on as a new
// request, which this does not await.
Routine SaveManager::SaveAsync(ESaveData block) {
  const std::shared_ptr<Request> request = Enqueue(block);
  while (!request->isDone) co_await NextFrame();
}

// Retries do not count while they merely wait, so a disk that keeps failing does not hold this
// true between tries.
bool SaveManager::IsSaving() const {
  return !committing.empty() ||
         std::any_of(waiting.begin(), waiting.end(), [](auto& request) { return !request->isRetry; });
}

// Keeps at most one waiting request for each block. The running commit is not searched: its
// records are already copied, so a later change needs a request of its own.
std::shared_ptr<SaveManager::Request> SaveManager::Enqueue(ESaveData block, bool isRetry) {
  if (!IsSaveBlock(block)) {
    LogError("데이터 저장 세팅이 되어있지 않습니다. ( {0} )", block);
    // Already done, so that SaveAsync does not wait for a write that will not come.
    return std::make_shared<Request>(Request{.block = block, .isDone = true});
  }
  for (std::shared_ptr<Request>& request : waiting) {
    if (request->block != block) continue;
    // A block that is asked for again counts as asked for, not as one that waits for another try.
    request->isRetry = request->isRetry && isRetry;
    return request;
  }
  return waiting.emplace_back(std::make_shared<Request>(Request{.block = block, .isRetry = isRetry}));
}

void SaveManager::StartCommit() {
  committing = std::exchange(waiting, {});
  std::vector<std::pair<ESaveData, OwnedValue>> copies;
  std::vector<uint64_t> tickets;
  for (const std::shared_ptr<Request>& request : committing) {
    // Copied before the worker starts, so that it never reads a record the game is changing. The
    // ticket is taken with the copy and so ranks the write by the age of its data.
    copies.emplace_back(request->block, OwnedValue::CopyOf(BlockRecord(User(), request->block)));
    tickets.push_back(files->TakeTicket());
  }
  // The closure shares ownership of files and owns the copies, which must last until Commit
  // returns because the drafts only refer to them.
  RunOnWorker(
      [files = files, copies = std::move(copies), tickets = std::move(tickets)] {
        std::vector<BlockFiles::Draft> drafts;
        for (size_t index = 0; index < copies.size(); ++index) {
          drafts.push_back({copies[index].first, copies[index].second.Ref(), tickets[index]});
        }
        return files->Commit(drafts);
      },
      [this](const std::vector<WriteResult>& results) {
        std::vector<ESaveData> toRetry;
        std::string problem;
        for (size_t index = 0; index < results.size(); ++index) {
          // The answers come in the order of the drafts, and committing stays unchanged until
          // FinishCommit, so one index fits both.
          Request& request = *committing[index];
          const WriteResult& result = results[index];
          request.isDone = true;
          request.isWritten = result.status == WriteResult::Status::Written;
          if (result.status != WriteResult::Status::WriteFailed) {
            Report(request.block, result);
          } else {
            toRetry.push_back(request.block);
            problem = result.error;
          }
        }
        // Blocks that fail to be written fail together, so one report stands for all. A problem
        // that is not empty also means that toRetry has a front.
        if (!problem.empty()) Report(toRetry.front(), {WriteResult::Status::WriteFailed, problem});
        const bool isEverything = results.size() == AllSaveBlocks().size();
        if (isEverything && std::all_of(committing.begin(), committing.end(), [](auto& r) { return r->isWritten; })) {
          LogInfo("데이터 전체 저장 완료");
        }
        FinishCommit(toRetry);
      });
}

void SaveManager::FinishCommit(const std::vector<ESaveData>& toRetry) {
  committing.clear();
  if (toRetry.empty()) {
    isFailing = false;
    return;
  }
  // A block asked for again during the commit is already waiting; it stays an asked-for save and
  // gets no second request.
  for (const ESaveData block : toRetry) Enqueue(block, true);
  retryAt = Time::RealNow() + kRetrySeconds;
  // The exchange gives the old value: the first failure tells the player, and later ones stay
  // quiet until a commit with nothing to retry clears the flag.
  if (!std::exchange(isFailing, true)) ReportStorageTrouble();
}

void SaveManager::ReportStorageTrouble() {
  // Once for each run of failures: a notice that is still to be shown, or the failing saves, stand for later ones.
  Tell(Str::SaveTrouble);
}

void SaveManager::Tell(StringId notice) {
  if (std::find(noticesToTell.begin(), noticesToTell.end(), notice) != noticesToTell.end()) return;
  LogWarning("The player is to be told text {0}", notice.value);
  noticesToTell.push_back(notice);
  ShowNoticesWhenPossible();
}

void SaveManager::ShowNoticesWhenPossible() {
  // Before the boot has read the texts there are no words to say it with, and the boot's own scene is gone too soon to
  // be read; the notice waits for the scene after it. What waits together is told in one.
  const std::optional<ESceneType> scene = CurrentScene();
  const bool isStarting = scene == ESceneType::Logo || scene == ESceneType::Login;
  if (isStarting || World::Current().IsChangingScene() || Localize(Str::Ok) == kStringError) return;
  std::string text;
  for (const StringId notice : std::exchange(noticesToTell, {}))
    text += (text.empty() ? "" : "\n\n") + Localize(notice);
  const PopupBoxYesParam message{.Desc = text, .btYesName = Localize(Str::Ok)};
  ShowPopup(PopupBoxType::PopupBoxYes, OnLayer(PopupCanvasType::Popup_Top, message));
}

void SaveManager::SaveSyncAll() {
  for (const ESaveData block : AllSaveBlocks()) Enqueue(block);
}

// The caller's flag must outlive the coroutine, and turns true only after the record is in the
// hub.
Routine SaveManager::LoadAsync(ESaveData block, bool& loaded) {
  loaded = false;
  if (!IsSaveBlock(block)) {
    LogError("데이터 로드 세팅이 되어있지 않습니다. ( {0} )", block);
    co_return;
  }
  // The callback shares this, so the result has a place to go even if the coroutine is gone by
  // then.
  const auto answer = std::make_shared<std::optional<ReadResult>>();
  RunOnWorker([files = files, block] { return files->Read(block); },
              [answer](ReadResult result) { *answer = std::move(result); });
  while (!*answer) co_await NextFrame();

  const ReadResult& result = **answer;
  if (result.repair == ReadResult::Repair::PutBack) Tell(Str::SavePutBack);
  if (result.repair == ReadResult::Repair::NoGoodCopy) Tell(Str::SaveStartedFresh);
  switch (result.status) {
    case ReadResult::Status::Missing:
      LogInfo("데이터 없음 [ {0} ]", BlockName(block));
      co_return;
    case ReadResult::Status::Unreadable:
      LogError("데이터 로드 실패: {0}, {1}", BlockName(block), result.error);
      co_return;
    case ReadResult::Status::Loaded:
      SetLoadedData(block, result.record.Ref());
      break;
    case ReadResult::Status::LoadedWithOtherKey:
      LogInfo("이전 키 방식으로 데이터 로드 성공. 마이그레이션 진행: {0}", BlockName(block));
      SetLoadedData(block, result.record.Ref());
      // Saving at once puts the file under the phrase used for writing. The load counts even if
      // this write fails.
      co_await SaveAsync(block);
      break;
  }
  LogInfo("데이터 불러오기 완료 [ {0} ]", BlockName(block));
  loaded = true;
}

Routine SaveManager::LoadAllAsync() {
  std::vector<std::shared_ptr<Request>> defaults;
  for (const ESaveData block : AllSaveBlocks()) {
    bool loaded = false;
    co_await LoadAsync(block, loaded);
    // Unreadable blocks come here as well as missing ones.
    if (!loaded) defaults.push_back(Enqueue(block));
  }
  // The blocks that were missing are written with their defaults, together.
  for (const std::shared_ptr<Request>& request : defaults) {
    while (!request->isDone) co_await NextFrame();
  }
  isFirstLoadDone = true;
}

void SaveManager::SetLoadedData(ESaveData block, ValueRef record) {
  BlockRecord(User(), block).Assign(record);
  // This must follow Assign, which would otherwise overwrite what it mends.
  InitAfterLoad(User(), block);
  LogInfo("데이터 불러오기 완료 [ {0} ] SetLoadedData", BlockName(block));
}

void SaveManager::DeleteDataSync(ESaveData block) {
  if (!IsSaveBlock(block)) return LogError("데이터 세팅이 되어있지 않습니다. ( {0} )", block);
  files->Delete(block);
  BlockRecord(User(), block).Assign(OwnedValue(BlockType(block)).Ref());
  // Waiting saves of this block are dropped, but marked done first, so that coroutines awaiting
  // them can end.
  for (const std::shared_ptr<Request>& request : waiting) request->isDone = request->block == block;
  std::erase_if(waiting, [](const std::shared_ptr<Request>& request) { return request->isDone; });
}

void SaveManager::DeleteAllDataSync() {
  for (const ESaveData block : AllSaveBlocks()) DeleteDataSync(block);
  LogInfo("전체 데이터 삭제 완료");
}

void SaveManager::SaveBeforeExit() {
  // Before the first load is over, some records may still hold defaults, which would replace the
  // player's files.
  if (!isFirstLoadDone) return;
  std::vector<BlockFiles::Draft> drafts;
  for (const ESaveData block : AllSaveBlocks())
    drafts.push_back({block, BlockRecord(User(), block), files->TakeTicket()});
  // The calling thread waits here, so the drafts can refer to the live records without copies.
  // Their tickets are later than those of a commit still running on a worker, which therefore
  // cannot undo this one.
  const std::vector<WriteResult> results = files->Commit(drafts);
  for (size_t index = 0; index < results.size(); ++index) Report(drafts[index].block, results[index]);
}

void Save(ESaveData block) { SaveManager::Instance().SaveSync(block); }

void SaveAll() { SaveManager::Instance().SaveSyncAll(); }

}  // namespace zorvane
