// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "security/dialogs/dialoglook.h"
#include "ui/encryptedforms.h"

namespace bv {

// Shows the key in a read-only field, where it can be selected and copied but not changed. The
// field sits between a heading and the advice, with a single OK button.
RecoveryKeyForm::RecoveryKeyForm(const QString& folder, const QString& key, QWidget* parent)
    : CentredDialog(parent) {
    setObjectName(QStringLiteral("RecoveryKeyForm"));
    setWindowTitle(tr("Recovery Key"));

    auto* layout = new QVBoxLayout(this);
    auto* heading =
        new QLabel(tr("This is the recovery key of the encrypted folder %1.").arg(folder), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setWordWrap(true);
    heading->setTextFormat(Qt::PlainText);
    layout->addWidget(heading);

    auto* txtKey = new QLineEdit(key, this);
    txtKey->setObjectName(QStringLiteral("txtKey"));
    txtKey->setReadOnly(true);
    // The key is drawn in the system's fixed font so that every character takes the same width.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Without a desktop theme the "fixed" face can be the proportional one.
    if (!QFontInfo(mono).fixedPitch()) {
        mono.setFamilies({QStringLiteral("monospace")});
        mono.setStyleHint(QFont::TypeWriter);
        mono.setFixedPitch(true);
    }
    // The same font measures the key below. For example, a key of 64 characters in a font 8 pixels
    // wide needs at least 64 × 8 + 4 × 8 = 544 pixels.
    txtKey->setFont(mono);
    // The whole key in view, with room for the field's frame and margins.
    txtKey->setMinimumWidth(QFontMetrics(mono).horizontalAdvance(key) +
                            4 * QFontMetrics(mono).averageCharWidth());
    layout->addWidget(txtKey);

    auto* advice = new QLabel(
        tr("Write the key down or print it, and keep it apart from this computer.") +
            QLatin1Char('\n') + tr("With this key the folder opens even if its password is lost.") +
            QLatin1Char('\n') +
            tr("Without both the password and this key, nothing can bring the files back."),
        this);
    advice->setObjectName(QStringLiteral("lblAdvice"));
    advice->setWordWrap(true);
    advice->setTextFormat(Qt::PlainText);
    layout->addWidget(advice);

    // The OK label is translated under the bv::OkCancel context rather than this form's own.
    auto* cmdOK = new QPushButton(QCoreApplication::translate("bv::OkCancel", "OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, and holding the focus, OK is what Enter presses, so Enter closes the
    // dialog.
    cmdOK->setDefault(true);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    DressLikeTheMainWindow(this, layout);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace bv
