// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QString>
#include <optional>

namespace bv::fs {

// Writes `bytes` as the whole file at `path`, for the files the program keeps
// in the user's settings (autostart and file-manager entries, desktop caches
// and lists): into a new file of the same folder (created exclusively, never
// through a link), flushed to disk, then renamed over the place. Whatever
// stands at the place, a symbolic link included, is replaced and never
// followed, so a link planted there leaves its target as it was, and a reader
// never meets half a file.
//
// The file gets `mode`; without one, the mode of the regular file it replaces,
// or the usual mode (the umask decides) where there was none. Throws a
// RuntimeError whose description is a whole sentence that names the path: a
// folder in the way, or the system's reason. Nothing is left behind then.
void WriteFileInPlace(const QString& path, const QByteArray& bytes,
                      std::optional<mode_t> mode = std::nullopt);

}  // namespace bv::fs
