// SPDX-License-Identifier: GPL-3.0-or-later
// The longer messages of the hiding commands: a refused entry, a repair, the
// resume questions and failures. The commands hand up what happened; these
// put it into words for the windows.
#include "ui/hidingtexts.h"

#include <QCoreApplication>
#include <map>

#include "platform/texts.h"

namespace bv {

// There are two wordings. One is for an entry hidden by another list. The other is for every other
// origin, where the journal's place and the listed place differ. The three-argument arg() fills %1
// to %3 in one pass, so a path that itself contains "%2" is left as it is.
QString EntryRefusedText(const EntryVerdict& verdict, const QString& entryPath,
                         const QString& listedPlace) {
    if (verdict.origin == EntryOrigin::OtherList)
        return QCoreApplication::translate(
                   "bv::EntryOrigin",
                   "The hidden folder %1 was hidden from %2 by another private folders list, so "
                   "this list does not move it to %3. It stays where it is.")
            .arg(entryPath, verdict.journalPlace, listedPlace);
    // Any origin other than OtherList ends here.
    return QCoreApplication::translate(
               "bv::EntryOrigin",
               "The hidden folder %1 was hidden from %2, but the private folders list names %3 "
               "as its place, so it is not moved there. It stays where it is; if the list was "
               "restored from a backup, that backup may have been changed.")
        .arg(entryPath, verdict.journalPlace, listedPlace);
}

// The main text carries its own literal line breaks. The closing question is translated on its own
// and appended after two CrLf.
QString ResumeAllQuestion(const QString& announcedName) {
    return QCoreApplication::translate(
               "bv::Resume",
               "This operation will search all drives to find the hidden folders, \r\n\r\nresume "
               "them to the folder: \r\n\r\n\"%1\"     \r\n\r\nwhich is located at the root "
               "directory of each drive.")
               .arg(announcedName) +
           CrLf + CrLf + QCoreApplication::translate("bv::Resume", "Do you want to continue ?");
}

// The target is joined in with + rather than arg(), so % signs in the path are never treated as
// markers. It stands alone between two blank lines.
QString ResumeSelectedQuestion(const QString& target) {
    return QCoreApplication::translate(
               "bv::Resume", "This program will resume the hidden folder to a new location:") +
           CrLf + CrLf + target + CrLf + CrLf +
           QCoreApplication::translate("bv::Resume", "Do you want to continue?");
}

// The description comes first, then the heading, then the target, each part separated by a blank
// line.
QString ResumeFailureText(const ResumeFailure& failure) {
    return failure.description + CrLf + CrLf +
           QCoreApplication::translate("bv::Resume", "Resume this following folder failed:") +
           CrLf + CrLf + failure.target;
}

namespace {

// Paths one to a line, indented, as the longer messages list them.
QString PathLines(const QStringList& paths) {
    // The line breaks before and after let the list sit inside a sentence. In
    // EncryptedResumedText, the paths fall between "as they were:" and "To open one".
    return CrLf + IndentedLines(paths) + CrLf;
}

}  // namespace

QString EncryptedResumedText(const QStringList& cipherFolders) {
    return QCoreApplication::translate(
               "bv::Resume",
               "These resumed folders are encrypted, and they stay encrypted as they were:%1To "
               "open one, make an empty folder and run \"gocryptfs <folder> <empty folder>\" "
               "with its password.")
        .arg(PathLines(cipherFolders));
}

// A single-argument arg() replaces every %1, so the place appears both in the first sentence and
// inside the quoted gocryptfs command.
QString EncryptedRemovedText(const QString& place) {
    return QCoreApplication::translate(
               "bv::Remove",
               "The folder %1 is no longer in the private folders list, and it stays encrypted "
               "at its place. To open it, make an empty folder and run \"gocryptfs %1 <empty "
               "folder>\" with its password.")
        .arg(place);
}

// The opening line is added only when the report says the list changed. Each block is added only
// when its list has paths. With nothing to report the result is empty; FinishLoadCheck calls this
// only for a report that is not Empty, and ShowRepairBox shows nothing for empty text.
QString RepairText(const RepairReport& report) {
    QString text;
    if (report.Changed())
        text = QCoreApplication::translate("bv::Repair",
                                           "The private folders list has been brought in line "
                                           "with the folders on the disk:") +
               CrLf;
    // Each block opens with a blank line, then its heading, then its paths as indented lines. The
    // blocks always appear in the order of the calls below.
    auto block = [&text](const QString& heading, const QStringList& paths) {
        if (paths.isEmpty()) return;
        text += CrLf + heading + CrLf;
        text += IndentedLines(paths);
    };
    block(QCoreApplication::translate("bv::Repair", "Now hidden (found in their holding folder):"),
          report.nowHidden);
    block(QCoreApplication::translate("bv::Repair", "Now unhidden (found at their place):"),
          report.nowVisible);
    block(QCoreApplication::translate("bv::Repair",
                                      "Listed again (found in a holding folder without a row):"),
          report.relisted);
    block(QCoreApplication::translate("bv::Repair",
                                      "Resumed by \"Resume All Hidden Folders\", which was "
                                      "stopped before it could empty the list (each folder is in "
                                      "the resume folder named):"),
          report.resumed);
    block(QCoreApplication::translate("bv::Repair",
                                      "Hidden by another private folders list, so left where "
                                      "they are:"),
          report.otherLists);
    block(QCoreApplication::translate("bv::Repair",
                                      "Set aside in their holding folder under another name, as "
                                      "another folder stood in their place there:"),
          report.setAside);
    block(QCoreApplication::translate("bv::Repair",
                                      "Encrypted folders left locked, as something else stands "
                                      "at their place (move it away, then unhide them):"),
          report.placeTaken);
    // The hint is added once if either of these two lists has paths. Those are the folders the
    // list leaves where they are and only Resume All brings back.
    if (!report.otherLists.isEmpty() || !report.setAside.isEmpty())
        text += CrLf +
                QCoreApplication::translate("bv::Repair",
                                            "If they are yours, use the menu \"Operate | Resume "
                                            "All Hidden Folders\" to bring them back.") +
                CrLf;
    return text;
}

// The two parent and sub-folder cases name the listed folder in quotes inside the sentence. Every
// other outcome goes through the reason table below.
QString RefusalText(const AddResult& result) {
    const QString& path = result.path;
    switch (result.outcome) {
        case AddOutcome::SubFolderOf:
            return QCoreApplication::translate(
                       "bv::AddFolder",
                       "Cannot hide this folder because it is a sub-folder of \r\n\r\n\"%1\"\r\n"
                       "\r\nwhich has existed in the private folders list, \r\n\r\nyou need to "
                       "first remove the parent-folder from the private folders list.   ")
                .arg(path);
        case AddOutcome::ParentFolderOf:
            return QCoreApplication::translate(
                       "bv::AddFolder",
                       "Cannot hide this folder because it is a parent-folder of \r\n\r\n\"%1\""
                       "\r\n\r\nwhich has existed in the private folders list, \r\n\r\nyou "
                       "need to first remove the sub-folder from the private folders list.   ")
                .arg(path);
        // Outcomes other than the two above fall through to the table lookup.
        default:
            break;
    }
    // A refusal of the path itself: its reason, then the path.
    static const std::map<AddOutcome, const char*> reasons = {
        {AddOutcome::InHoldingFolder,
         QT_TRANSLATE_NOOP("bv::AddFolder",
                           "This is a holding folder of hidden folders, or lies "
                           "inside one, so it cannot be listed: ")},
        {AddOutcome::InDataFolder,
         QT_TRANSLATE_NOOP("bv::AddFolder",
                           "This folder keeps the private folders list, or lies "
                           "inside it, so it cannot be listed: ")},
        {AddOutcome::NotUtf8,
         QT_TRANSLATE_NOOP("bv::AddFolder",
                           "The name of this folder, or of a folder above it, is "
                           "not UTF-8 text, so it cannot be listed: ")},
        {AddOutcome::TooLong, QT_TRANSLATE_NOOP("bv::AddFolder",
                                                "The path of this folder is longer than the system "
                                                "allows, so it cannot be listed: ")},
        {AddOutcome::Missing, QT_TRANSLATE_NOOP("bv::AddFolder",
                                                "There is no folder at this place (it was moved, "
                                                "renamed or deleted), so it cannot be hidden: ")},
        {AddOutcome::AlreadyListed,
         QT_TRANSLATE_NOOP("bv::AddFolder",
                           "This place is already in the private folders list, so a new "
                           "folder cannot be made there: ")},
        {AddOutcome::NotAFolder, QT_TRANSLATE_NOOP("bv::AddFolder",
                                                   "This is a file, not a folder, so it cannot be "
                                                   "hidden: ")},
    };
    // An outcome with no row in the table gives an empty string, so the caller gets no text for
    // it.
    const auto reason = reasons.find(result.outcome);
    if (reason == reasons.end()) return QString();
    // The text is translated here with the same "bv::AddFolder" context that QT_TRANSLATE_NOOP
    // marked. Each reason ends in ": ", then come a blank line and the path indented by six
    // spaces.
    return QCoreApplication::translate("bv::AddFolder", reason->second) + CrLf + CrLf +
           QStringLiteral("      ") + path;
}

}  // namespace bv
