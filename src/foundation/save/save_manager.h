// Keeps the save blocks on the device. The blocks asked for in one frame are one commit: at the start of the next
// frame the main thread copies their records, and a worker writes them so that they reach the disk together or not at
// all. One commit is written at a time; what is asked for meanwhile goes into the next. No failure reaches the caller:
// it is logged, the player is told once, and the blocks are written again until that works.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/enums.h"
#include "foundation/singleton.h"
#include "foundation/string_id.h"

namespace zorvane {

class BlockFiles;
struct ValueRef;

class SaveManager : public Singleton<SaveManager> {
 public:
  // Whether every block has been through its first load. Before that the hub holds defaults, not the player's state.
  bool isFirstLoadDone = false;

  // Seconds between the tries of a commit that failed.
  static constexpr double kRetrySeconds = 5;

  // These return at once. Asking again for a block that is still waiting its turn costs nothing.
  void SaveSync(ESaveData block);
  // Outlives the scene: all nineteen blocks in one commit.
  void SaveSyncAll();
  // Ends when the block has been written, or that has failed.
  Routine SaveAsync(ESaveData block);
  // Whether a commit is under way or a block waits for its first try.
  bool IsSaving() const;
  // Whether the last commit failed. The blocks since wait for the next try.
  bool IsFailing() const { return isFailing; }

  // Tells the player that the game cannot keep the progress, once, as soon as there are words for it. The saves call it
  // for each run of failures, and so do the other keepers of the player's data through NoteStorageWrite.
  void ReportStorageTrouble();

  // Installs the block's file in the hub; `loaded` tells whether there was a readable one. A file under another key is
  // written again under the current one. The player is told when a damaged file was replaced by the copy before it,
  // or when there was none and the block starts fresh.
  Routine LoadAsync(ESaveData block, bool& loaded);
  // The boot's load: every block is loaded, or else written as it stands. Then sets isFirstLoadDone.
  Routine LoadAllAsync();

  // These remove the files and put new records in the hub. A write under way does not bring the old one back.
  void DeleteDataSync(ESaveData block);
  void DeleteAllDataSync();

  // For an orderly exit, while the world still stands: writes every block before it returns. Does nothing before the
  // first load is done.
  void SaveBeforeExit();

 private:
  struct Request;

  void Awake() override;

  std::shared_ptr<Request> Enqueue(ESaveData block, bool isRetry = false);
  void StartCommit();
  // `toRetry` failed to be written, and goes into a later commit.
  void FinishCommit(const std::vector<ESaveData>& toRetry);
  // Tells the player once, as soon as there are words for it; what waits together is told in one notice.
  void Tell(StringId notice);
  void ShowNoticesWhenPossible();
  void SetLoadedData(ESaveData block, ValueRef record);

  std::shared_ptr<BlockFiles> files;  // shared with the workers
  std::vector<std::shared_ptr<Request>> waiting;
  std::vector<std::shared_ptr<Request>> committing;
  double retryAt = 0;  // real time
  bool isFailing = false;
  std::vector<StringId> noticesToTell;
  uint64_t otherTroubleRuns = 0;  // of the keepers that tell the file layer
};

// Short for SaveSync and SaveSyncAll.
void Save(ESaveData block);
void SaveAll();

}  // namespace zorvane
