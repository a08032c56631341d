// Keeps the save blocks on the device. Blocks are written one at a time, in the order asked for: when a block's turn
// comes the main thread copies its record, and a worker does the rest. No failure reaches the caller; it is logged, and
// the game goes on with the records in memory.
#pragma once

#include <deque>
#include <memory>

#include "foundation/enums.h"
#include "foundation/singleton.h"

namespace zorvane {

class BlockFiles;
struct ValueRef;

class SaveManager : public Singleton<SaveManager> {
 public:
  // Whether every block has been through its first load. Before that the hub holds defaults, not the player's state.
  bool isFirstLoadDone = false;

  // These return at once. Asking again for a block that is still waiting its turn costs nothing.
  void SaveSync(ESaveData block);
  // Outlives the scene. A request during a run makes it run once more afterwards.
  void SaveSyncAll();
  // Ends when the block has been written, or that has failed.
  Routine SaveAsync(ESaveData block);
  bool IsSaving() const { return writing || isAllSaving; }

  // Installs the block's file in the hub; `loaded` tells whether there was a readable one. A file under the legacy key
  // is written again under the current one.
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

  std::shared_ptr<Request> Enqueue(ESaveData block);
  void StartNextWrite();
  Routine SaveAllRoutine();
  void SetLoadedData(ESaveData block, ValueRef record);

  std::shared_ptr<BlockFiles> files;  // shared with the workers
  std::deque<std::shared_ptr<Request>> waiting;
  std::shared_ptr<Request> writing;
  bool isAllSaving = false;
  bool isAllSaveWanted = false;
};

// Short for SaveSync and SaveSyncAll.
void Save(ESaveData block);
void SaveAll();

}  // namespace zorvane
