#pragma once

namespace ink {

// Makes what was just written to the data folder last. On the desktop the files are on disk
// already; the web build keeps the folder in memory, mirrored in the browser's storage
// (IndexedDB), and copies it there, so a reload loses nothing.
class FileSystemSync {
 public:
  // After a write that must outlive the page. Cheap to call often: copies overlap into one.
  static void Flush();
};

}  // namespace ink
