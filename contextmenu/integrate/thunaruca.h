// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Thunar reads the first Thunar/uca.xml it finds and no other, so our actions
// go into the user's own file beside the user's actions instead of a file of
// our own. These functions work on the file's text; the caller reads and
// writes the file.
namespace bv::integrate {

struct UcaAction {
    QString uniqueId;
    QString name;
    QString description;
    QString icon;
    QString command;
    // The name and description in other languages: (language, name,
    // description), written as Thunar reads them, with xml:lang.
    struct Translation {
        QString language, name, description;
    };
    QList<Translation> translations;
};

struct UcaEdit {
    bool changed = false;
    QString text;   // the new file text when changed
    QString error;  // why the text was left alone; empty on success
};

// A file with no actions, for a user who has no uca.xml and no system one.
QString EmptyUcaText();

// Adds `ours` before the end of the action list, keeping every other action
// as it is written; one of ours already there is written anew where it
// stands when it differs. Nothing changes when each is there as it would be
// written. Text that is not a well-formed action list is refused.
UcaEdit AddUcaActions(const QString& text, const QList<UcaAction>& ours);

// Takes out every action whose unique id is one of `ids`.
UcaEdit RemoveUcaActions(const QString& text, const QStringList& ids);

// The unique ids of the actions of a well-formed action list, in file order;
// empty with `error` set otherwise.
QStringList UcaActionIds(const QString& text, QString* error = nullptr);

}  // namespace bv::integrate
