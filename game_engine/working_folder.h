#pragma once
// A working folder belongs to one program at a time: two programs in one
// folder would empty and write each other's report, empty.txt and run logs.
#include <stdexcept>
#include <string_view>

namespace tamberlo {

// Another program holds the folder; the message names the folder.
class FolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Claims the current folder for this process until the process ends, however
// it ends: an advisory lock that the system releases, no file left behind.
// A claim this process made before is given up. Throws FolderInUse where
// another process holds the folder, its message ending in `advice`: what the
// user of the claiming program can do instead. Where the folder or its file
// system takes no lock, the program goes on unguarded rather than not at all.
void ClaimWorkingFolder(std::string_view advice);

}  // namespace tamberlo
