// SPDX-License-Identifier: GPL-3.0-or-later
// The one message that tells what a repair of the list found.
#include <QCoreApplication>

#include "hiding/repair.h"
#include "platform/texts.h"

namespace bv {

// Builds the one message from the report: an opening sentence only when the report changed the
// list, then a block for each non-empty list in a fixed order, then advice when folders were left
// in or set aside in a holding folder; an empty report yields an empty string.
QString RepairText(const RepairReport& report) {
    QString text;
    // Only changes to the list earn this opening line, so a report of nothing but left or
    // set-aside entries starts straight with its blocks.
    if (report.Changed())
        text = QCoreApplication::translate("bv::Repair",
                                           "The private folders list has been brought in line "
                                           "with the folders on the disk:") +
               CrLf;
    // Each block is a blank line, its heading, then one line per path indented by six spaces; an
    // empty list adds nothing, so no heading ever stands alone.
    auto block = [&text](const QString& heading, const QStringList& paths) {
        if (paths.isEmpty()) return;
        text += CrLf + heading + CrLf;
        for (const QString& path : paths) text += QStringLiteral("      ") + path + CrLf;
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
    // This advice follows only the two blocks whose folders still lie in a holding folder, which
    // Resume All can bring out.
    if (!report.otherLists.isEmpty() || !report.setAside.isEmpty())
        text += CrLf +
                QCoreApplication::translate("bv::Repair",
                                            "If they are yours, use the menu \"Operate | Resume "
                                            "All Hidden Folders\" to bring them back.") +
                CrLf;
    return text;
}

}  // namespace bv
