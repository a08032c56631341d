#include "foundation/save/save_manager.h"

#include <optional>

#include "foundation/links.h"
#include "foundation/save/block_files.h"
#include "foundation/save/save_blocks.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/log.h"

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
    case WriteResult::Status::Superseded:
      break;
  }
}

}  // namespace

struct SaveManager::Request {
  ESaveData block;
  bool isDone = false;
  bool isWritten = false;
};

void SaveManager::Awake() {
  const Device& device = Device::Current();
  const Settings& settings = device.GetSettings();
  files = std::make_shared<BlockFiles>(device.DataFolder(), settings.savePassPhrase,
                                       settings.legacyKeyText + device.DeviceId());
}

void SaveManager::SaveSync(ESaveData block) { Enqueue(block); }

Routine SaveManager::SaveAsync(ESaveData block) {
  const std::shared_ptr<Request> request = Enqueue(block);
  while (!request->isDone) co_await NextFrame();
}

std::shared_ptr<SaveManager::Request> SaveManager::Enqueue(ESaveData block) {
  if (!IsSaveBlock(block)) {
    LogError("데이터 저장 세팅이 되어있지 않습니다. ( {0} )", block);
    return std::make_shared<Request>(Request{.block = block, .isDone = true});
  }
  for (const std::shared_ptr<Request>& request : waiting) {
    if (request->block == block) return request;
  }
  const std::shared_ptr<Request> request = waiting.emplace_back(std::make_shared<Request>(Request{block}));
  StartNextWrite();
  return request;
}

void SaveManager::StartNextWrite() {
  if (writing || waiting.empty()) return;
  writing = std::move(waiting.front());
  waiting.pop_front();

  const ESaveData block = writing->block;
  const OwnedValue copy = OwnedValue::CopyOf(BlockRecord(User(), block));
  const uint64_t ticket = files->TakeTicket();
  RunOnWorker([files = files, block, copy, ticket] { return files->Write(block, copy.Ref(), ticket); },
              [this, block](const WriteResult& result) {
                Report(block, result);
                writing->isDone = true;
                writing->isWritten = result.status == WriteResult::Status::Written;
                writing.reset();
                StartNextWrite();
              });
}

void SaveManager::SaveSyncAll() {
  isAllSaveWanted = true;
  if (!isAllSaving) StartRoutine(SaveAllRoutine());
}

Routine SaveManager::SaveAllRoutine() {
  isAllSaving = true;
  while (std::exchange(isAllSaveWanted, false)) {
    bool isComplete = true;
    for (const ESaveData block : AllSaveBlocks()) {
      const std::shared_ptr<Request> request = Enqueue(block);
      while (!request->isDone) co_await NextFrame();
      isComplete = isComplete && request->isWritten;
    }
    if (isComplete) LogInfo("데이터 전체 저장 완료");
  }
  isAllSaving = false;
}

Routine SaveManager::LoadAsync(ESaveData block, bool& loaded) {
  loaded = false;
  if (!IsSaveBlock(block)) {
    LogError("데이터 로드 세팅이 되어있지 않습니다. ( {0} )", block);
    co_return;
  }
  const auto answer = std::make_shared<std::optional<ReadResult>>();
  RunOnWorker([files = files, block] { return files->Read(block); },
              [answer](ReadResult result) { *answer = std::move(result); });
  while (!*answer) co_await NextFrame();

  const ReadResult& result = **answer;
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
    case ReadResult::Status::LoadedWithLegacyKey:
      LogInfo("이전 키 방식으로 데이터 로드 성공. 마이그레이션 진행: {0}", BlockName(block));
      SetLoadedData(block, result.record.Ref());
      co_await SaveAsync(block);
      break;
  }
  LogInfo("데이터 불러오기 완료 [ {0} ]", BlockName(block));
  loaded = true;
}

Routine SaveManager::LoadAllAsync() {
  for (const ESaveData block : AllSaveBlocks()) {
    bool loaded = false;
    co_await LoadAsync(block, loaded);
    if (!loaded) co_await SaveAsync(block);
  }
  isFirstLoadDone = true;
}

void SaveManager::SetLoadedData(ESaveData block, ValueRef record) {
  BlockRecord(User(), block).Assign(record);
  InitAfterLoad(User(), block);
  LogInfo("데이터 불러오기 완료 [ {0} ] SetLoadedData", BlockName(block));
}

void SaveManager::DeleteDataSync(ESaveData block) {
  if (!IsSaveBlock(block)) return LogError("데이터 세팅이 되어있지 않습니다. ( {0} )", block);
  files->Delete(block);
  BlockRecord(User(), block).Assign(OwnedValue(BlockType(block)).Ref());
  for (const std::shared_ptr<Request>& request : waiting) request->isDone = request->block == block;
  std::erase_if(waiting, [](const std::shared_ptr<Request>& request) { return request->isDone; });
}

void SaveManager::DeleteAllDataSync() {
  for (const ESaveData block : AllSaveBlocks()) DeleteDataSync(block);
  LogInfo("전체 데이터 삭제 완료");
}

void SaveManager::SaveBeforeExit() {
  if (!isFirstLoadDone) return;
  for (const ESaveData block : AllSaveBlocks()) {
    Report(block, files->Write(block, BlockRecord(User(), block), files->TakeTicket()));
  }
}

void Save(ESaveData block) { SaveManager::Instance().SaveSync(block); }

void SaveAll() { SaveManager::Instance().SaveSyncAll(); }

}  // namespace zorvane
