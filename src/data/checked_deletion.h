#pragma once

namespace tarvelo {

/// Makes SQLite's file system, for every connection opened from now on, fail a deletion that the system
/// reports done while the file is still there, as when the folder may not be written. Wine reports such a
/// deletion done; a commit whose journal stays so would pass for done, and the next connection that reads
/// the file would take the journal for that of a commit cut short, and undo it. Failed, the commit is
/// undone in the same way, and said to be. Calling it again changes nothing.
void checkDeletions();

} // namespace tarvelo
