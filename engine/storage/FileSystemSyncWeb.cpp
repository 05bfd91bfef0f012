// FileSystemSync for the web build: the page's script copies the data folder to IndexedDB.
#include <emscripten.h>

#include "engine/storage/FileSystemSync.h"

namespace ink {

void FileSystemSync::Flush() {
  EM_ASM({
    if (Module.inkSyncData) Module.inkSyncData();
  });
}

}  // namespace ink
