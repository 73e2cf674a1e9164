// SPDX-License-Identifier: GPL-3.0-or-later
// brackenvale-integrate: puts the current user's file-manager entries for
// Brackenvale in place, or takes them away again with --remove. The
// system-wide entries come with the package; this covers the file managers
// that only read per-user places. Qt Core only: it runs without a display.
#include <QCoreApplication>
#include <cstdio>

#include "contextmenu/integrate/entries.h"
#include "platform/translations.h"

namespace {

const char kUsage[] = QT_TRANSLATE_NOOP(
    "bv::integrate",
    "Usage: brackenvale-integrate [--remove]\n"
    "Puts the context-menu entries \"Hide with Brackenvale\" and \"Open Brackenvale\"\n"
    "for one selected folder in place for the current user, in GNOME Files and\n"
    "Caja (scripts), Thunar (custom actions) and, where the system-wide ones are\n"
    "not found, Dolphin and Nemo.\n"
    "\n"
    "  --remove   take these entries away again\n"
    "  --help     show this text\n");

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bv::LoadTranslations();
    const QByteArray usage = QCoreApplication::translate("bv::integrate", kUsage).toLocal8Bit();
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args == QStringList{QStringLiteral("--help")}) {
        std::fputs(usage.constData(), stdout);
        return 0;
    }
    const bool remove = args == QStringList{QStringLiteral("--remove")};
    if (!args.isEmpty() && !remove) {
        std::fputs(usage.constData(), stderr);
        return 2;
    }
    const bv::integrate::Outcome out =
        remove ? bv::integrate::RemoveEntries()
               : bv::integrate::InstallEntries(
                     bv::integrate::ProgramForEntries(QCoreApplication::applicationDirPath()));
    for (const QString& line : out.lines) std::printf("%s\n", qPrintable(line));
    return out.ok ? 0 : 1;
}
