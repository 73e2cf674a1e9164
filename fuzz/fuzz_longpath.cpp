// SPDX-License-Identifier: GPL-3.0-or-later
// ExpandLongPath over any path, as given and under a small fixture tree. Its
// answer is nothing, the path with "/" appended, or a clean absolute path that
// spells the input's own path up to letter case.
#include "fuzz/fixture.h"
#include "fuzz/fuzzsupport.h"
#include "platform/paths.h"
#include "startup/commandline.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bv::fuzz::FixtureFolder();
    return 0;
}

namespace bv {
namespace {

void Expand(const QString& path) {
    const QChar slash = paths::kSeparator;
    const QString longForm = ExpandLongPath(path);
    if (longForm.isEmpty() || longForm == path + slash) return;
    // A relative path is the working directory's entry, whatever its first
    // character.
    const QString absolute =
        QDir::cleanPath(path.startsWith(slash) ? path : QDir::currentPath() + slash + path);
    fuzz::Check(longForm.startsWith(slash), "the long form is absolute");
    fuzz::Check(longForm == QStringLiteral("/") || !longForm.endsWith(slash),
                "the long form has no trailing separator");
    fuzz::Check(!longForm.contains(QStringLiteral("//")), "the long form has no empty component");
    fuzz::Check(longForm.compare(absolute, Qt::CaseInsensitive) == 0,
                "the long form differs from the path in letter case only");
}

}  // namespace
}  // namespace bv

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace bv;
    for (const QString& path : {fuzz::Utf8(data, size), fuzz::Latin1(data, size)}) {
        Expand(path);
        Expand(fuzz::FixtureFolder() + path);
    }
    return 0;
}
