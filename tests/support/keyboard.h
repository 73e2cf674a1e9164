// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typing into dialogs and answering modal ones from the keyboard, as a
// person would, in GUI tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace bv::test {

// Types as a person would, each key to whatever has the focus then: "\t"
// moves on, "\n" is Enter, "\x1b" Escape; a space on a button presses it.
inline void Keys(QDialog& dialog, const QString& keys) {
    for (const QChar c : keys) {
        QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
        if (c == QLatin1Char('\t'))
            QTest::keyClick(target, Qt::Key_Tab);
        else if (c == QLatin1Char('\n'))
            QTest::keyClick(target, Qt::Key_Return);
        else if (c == QChar(0x1b))
            QTest::keyClick(target, Qt::Key_Escape);
        else if (c.unicode() < 0x80)
            QTest::keyClicks(target, QString(c));
        else  // beyond what keyClicks maps to keys
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// Drives the modal dialog the next Ask opens, from inside its loop. A dialog
// the keys leave open is closed, so that a fault fails the test, not hangs it.
inline void WhenItOpens(const QString& keys) {
    QMetaObject::invokeMethod(
        qApp,
        [keys] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return ADD_FAILURE() << "no dialog opened";
            Keys(*dialog, keys);
            if (!dialog->isVisible()) return;
            ADD_FAILURE() << "the dialog stayed open";
            dialog->done(QDialog::Rejected);
        },
        Qt::QueuedConnection);
}

// Where no dialog may open: one that does is a failure, and closed.
inline void NoDialogMayOpen() {
    QMetaObject::invokeMethod(
        qApp,
        [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            ADD_FAILURE() << dialog->windowTitle().toStdString() << " opened";
            dialog->done(QDialog::Rejected);
        },
        Qt::QueuedConnection);
}

inline QString FocusName(QDialog& dialog) {
    return dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
}

inline QString Text(QDialog& dialog, const char* field) {
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(field))->text();
}

// "é" takes two bytes in UTF-8: the password must come back in UTF-8.
const QString kTyped = QStringLiteral("s\u00e9cret 1");
const QByteArray kTypedBytes = QByteArrayLiteral(
    "s\xc3\xa9"
    "cret 1");

}  // namespace bv::test
