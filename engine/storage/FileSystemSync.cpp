#include "engine/storage/FileSystemSync.h"

namespace ink {

// A desktop write is on disk once it returns (SQLite syncs its commits).
void FileSystemSync::Flush() {}

}  // namespace ink
