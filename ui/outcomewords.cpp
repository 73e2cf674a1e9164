// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outcomewords.h"

#include <QCoreApplication>

#include "platform/error.h"
#include "platform/handlernumbers.h"
#include "platform/texts.h"
#include "ui/hidingtexts.h"

namespace bv {
namespace {

using Kind = FolderOutcome::Kind;

// Who holds the folder, after the warning's own text: a restart is seldom
// needed once the user knows which program to close.
QString HeldOpenBy(const std::vector<fs::FolderHolder>& holders) {
    if (holders.empty()) return QString();
    constexpr size_t kNamed = 5;
    QString text = CrLf + CrLf + QCoreApplication::translate("bv::HideFolder", "Held open by:");
    for (size_t i = 0; i < holders.size() && i < kNamed; ++i) {
        const QString name = holders[i].program.isEmpty()
                                 ? QCoreApplication::translate("bv::HideFolder", "(ended)")
                                 : holders[i].program;
        text +=
            CrLf + name + QStringLiteral(" (") + QString::number(holders[i].pid) + QLatin1Char(')');
    }
    if (holders.size() > kNamed)
        text += CrLf + QCoreApplication::translate("bv::HideFolder", "and %1 more")
                           .arg(holders.size() - kNamed);
    return text;
}

// Files whose paths are too long to read and that could not be looked for in
// the folder are not counted; when the hide is refused all the same, their
// holders are named too.
QString UncheckedBy(const std::vector<fs::FolderHolder>& unchecked) {
    QString text;
    for (const fs::FolderHolder& holder : unchecked)
        text +=
            CrLf + QCoreApplication::translate("bv::HideFolder",
                                               "A program holds a file whose path is too long to "
                                               "check: %1 (%2)")
                       .arg(holder.program, QString::number(holder.pid));
    return text.isEmpty() ? text : CrLf + text;
}

QString Warning() {
    return QCoreApplication::translate("bv::HideFolder", "Warning");
}

}  // namespace

std::optional<OutcomeWords> WordsOf(const FolderOutcome& o) {
    switch (o.kind) {
        case Kind::InUse:
        case Kind::MovedBackInUse:
            return OutcomeWords{
                QCoreApplication::translate("bv::HideFolder",
                                            "One or more files in this folder is in using, \r\n"
                                            "this folder cannot be hidden now, \r\n"
                                            "please reboot the computer and try again. ") +
                    CrLf + CrLf + o.path + HeldOpenBy(o.holders) + UncheckedBy(o.unchecked),
                Warning(), MsgButtons::OK, MsgIcon::Exclamation};
        case Kind::HideFailed:
            return OutcomeWords{HandlerErrorText(RuntimeError(o.errorNumber, o.description),
                                                 handler::kHideOneFolder),
                                QString(), MsgButtons::OK, MsgIcon::Critical};
        case Kind::SameFolderExists:
            return OutcomeWords{
                QCoreApplication::translate("bv::HideFolder",
                                            "There are a same folder has existed, please rename it "
                                            "first: \r\n\r\n      %1\r\n\r\n or use the following "
                                            "menu to resume this hidden folder to a new location. "
                                            "\r\n\r\n      Operate | Resume the Selected Folder")
                    .arg(o.path),
                Warning(), MsgButtons::OK, MsgIcon::Exclamation};
        case Kind::EntryRefused:
            return OutcomeWords{EntryRefusedText(o.verdict, o.entry, o.listedPlace), Warning(),
                                MsgButtons::OK, MsgIcon::Exclamation};
        case Kind::UnhideFailed:
            return OutcomeWords{
                QCoreApplication::translate("bv::HideFolder", "Error: %1").arg(o.description) +
                    CrLf + CrLf +
                    QCoreApplication::translate("bv::HideFolder",
                                                "This folder cannot be unhidden now, \r\n"
                                                "please reboot the computer and try again. ") +
                    CrLf + CrLf +
                    QCoreApplication::translate(
                        "bv::HideFolder",
                        "If the error continue, please use the menu \"Operate | Resume All "
                        "Hidden Folder\".") +
                    HeldOpenBy(o.holders),
                Warning(), MsgButtons::OK, MsgIcon::Exclamation};
        case Kind::Hidden:
        case Kind::Unhidden:
        case Kind::Missing:
        case Kind::Skipped:
            break;
    }
    return std::nullopt;
}

QString ReasonOf(const FolderOutcome& o) {
    switch (o.kind) {
        case Kind::InUse:
        case Kind::MovedBackInUse: {
            QStringList holders;
            for (const std::vector<fs::FolderHolder>* list : {&o.holders, &o.unchecked})
                for (const fs::FolderHolder& holder : *list)
                    holders << QCoreApplication::translate("bv::OutcomeWords", "%1 (%2)")
                                   .arg(holder.program.isEmpty() ? QCoreApplication::translate(
                                                                       "bv::HideFolder", "(ended)")
                                                                 : holder.program,
                                        QString::number(holder.pid));
            if (holders.isEmpty())
                return QCoreApplication::translate("bv::OutcomeWords", "%1 is in use.").arg(o.path);
            return QCoreApplication::translate("bv::OutcomeWords", "%1 is in use by %2.")
                .arg(o.path, holders.join(QStringLiteral(", ")));
        }
        case Kind::HideFailed:
        case Kind::UnhideFailed:
            return QCoreApplication::translate("bv::OutcomeWords", "%1 could not be moved: %2")
                .arg(o.path, o.description);
        case Kind::SameFolderExists:
            return QCoreApplication::translate("bv::OutcomeWords",
                                               "%1 is taken by another folder of the same name.")
                .arg(o.path);
        case Kind::EntryRefused:
            return QCoreApplication::translate(
                       "bv::OutcomeWords",
                       "%1 stays hidden: its holding entry %2 was hidden from another place.")
                .arg(o.path, o.entry);
        case Kind::Missing:
        case Kind::Skipped:
            return QCoreApplication::translate("bv::OutcomeWords", "%1 was not found.").arg(o.path);
        case Kind::Hidden:
        case Kind::Unhidden:
            break;
    }
    return o.path;
}

OutcomeSink OutcomesShownIn(QWidget* window) {
    return [window](const FolderOutcome& outcome) {
        if (const std::optional<OutcomeWords> words = WordsOf(outcome))
            MsgBox(window, words->text, words->title, words->buttons, words->icon);
    };
}

WalkReporter ShownReporter(QWidget* window) {
    WalkReporter report;
    report.folder = OutcomesShownIn(window);
    report.repaired = [window](const RepairReport& repaired) {
        MsgBox(window, RepairText(repaired), QString(), MsgButtons::OK, MsgIcon::Information);
    };
    report.missing = [window](const QStringList& paths) {
        const OutcomeWords words = MissingFoldersWords(paths);
        MsgBox(window, words.text, words.title, words.buttons, words.icon);
    };
    return report;
}

OutcomeWords MissingFoldersWords(const QStringList& paths) {
    return OutcomeWords{MissingFoldersText(paths),
                        QCoreApplication::translate("bv::HideCommands", "Warning"), MsgButtons::OK,
                        MsgIcon::Exclamation};
}

QString MissingFoldersText(const QStringList& paths) {
    QString text = QCoreApplication::translate(
                       "bv::HideCommands",
                       "These folders were found neither at their place nor in their holding "
                       "folder, so the list keeps their state: ") +
                   CrLf + CrLf;
    return text + IndentedLines(paths) + CrLf +
           QCoreApplication::translate(
               "bv::HideCommands",
               "Check that their drive is plugged in and mounted, then try again.");
}

}  // namespace bv
